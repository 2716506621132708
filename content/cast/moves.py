"""Each character's repertoire. Wobbet wobbles, squashes and bounces; Tazzle twirls and stretches."""

from .pose import Move, Pose

REST = Pose()
OFF_STAGE = 440  # units: far enough to be out of sight from anywhere in a scene


def flipped(pose):
    """The same pose to the other side."""
    return pose._replace(x=-pose.x, lean=-pose.lean, top=-pose.top, look=-pose.look, kick=-pose.kick,
                         left=pose.right, right=pose.left)


def mirrored(move):
    return Move({time: flipped(pose) for time, pose in move.poses.items()}, move.loops, move.beat)


def arms(degrees, **rest):
    """A pose with both arms at the same height."""
    return Pose(left=degrees, right=degrees, **rest)


def settle(time, **face):
    """Lands at that time, and wobbles to rest over ten frames."""
    return {
        time: arms(-10, tall=.8, top=14, nod=3, ease="in", **face),
        time + 3: arms(-50, tall=1.09, top=-12, nod=-2, **face),
        time + 6: arms(-35, tall=.95, top=7, **face),
        time + 10: REST,
    }


def twirl(time, pose, step=1):
    """Turns once round in five steps, holding the pose."""
    turning = pose._replace(ease="linear")
    return {
        time: turning._replace(look=10, wide=.88, reach=.8, top=-14),
        time + step: turning._replace(look=10, wide=.85, reach=.75, eyes="away", top=-8),
        time + 2 * step: turning._replace(eyes="away"),
        time + 3 * step: turning._replace(look=-10, wide=.85, reach=.75, eyes="away", top=8),
        time + 4 * step: turning._replace(look=-10, wide=.88, reach=.8, top=14),
        time + 5 * step: turning,
    }


def to_and_fro(time, step, count, one, other):
    """Alternates between two poses."""
    return {time + step * index: other if index % 2 else one for index in range(count)}


def bound(time, start, stride, height):
    """One leap to the right that takes six frames."""
    return {
        time: arms(-20, x=start, tall=.8, lean=4, top=16, look=8, mouth=2, ease="in"),
        time + 3: arms(45, x=start + stride / 2, lift=height, tall=1.14, lean=12, top=-24, look=8, mouth=2, ease="out"),
    }


def spinning_off(time, pose):
    """Three twirls that gather speed to the right."""
    poses = twirl(time, pose) | twirl(time + 6, pose) | twirl(time + 12, pose)
    return {at: pose._replace(x=OFF_STAGE * ((at - time) / (max(poses) - time)) ** 2) for at, pose in poses.items()}


def with_both_leans(moves):
    return {**moves, "lean_left": mirrored(moves["lean_right"])}


WOBBET = with_both_leans({
    "idle": Move({0: REST, 15: arms(-34, tall=1.035, top=6), 30: REST, 45: arms(-34, tall=1.035, top=-6), 60: REST},
                 loops=True),
    "talk": Move({
        0: REST, 5: Pose(tall=1.05, lean=-2, right=-5, top=8, nod=-1), 10: arms(-30, tall=.97, top=-4, nod=1),
        15: Pose(tall=1.05, lean=2, left=-5, top=-8, nod=-1), 20: REST,
    }, loops=True),
    "wave": Move({
        0: REST, 3: Pose(tall=.9, top=8, mouth=1),
        **to_and_fro(6, 3, 6, Pose(tall=1.06, lean=-7, right=58, reach=1.2, top=-10, mouth=2),
                     Pose(tall=1.02, lean=-4, right=14, reach=1.2, top=8, mouth=2)),
        25: Pose(tall=.95, top=6), 28: REST,
    }),
    "point": Move({
        0: REST, 3: Pose(tall=.9, lean=-5, top=10, look=3),
        7: Pose(tall=1.08, lean=7, right=32, reach=1.3, top=-16, look=9, nod=-3, mouth=1, ease="out"),
        11: Pose(tall=1, lean=5, right=24, reach=1.25, top=9, look=9, nod=-2, mouth=1),
        22: Pose(tall=1.04, lean=6, right=30, reach=1.3, look=8, nod=-2, mouth=1), 28: REST,
    }),
    "giggle": Move({
        0: REST,
        **to_and_fro(2, 2, 9, arms(-15, tall=.88, lean=-3, top=12, nod=2, eyes="happy", mouth=2),
                     arms(-45, tall=1.06, lean=3, top=-12, nod=-2, eyes="happy", mouth=3)),
        21: Pose(tall=1.03, top=-5, mouth=1), 24: REST,
    }),
    "cheer": Move({
        0: REST, 3: arms(-55, tall=.76, top=10, nod=3, eyes="happy", mouth=1),
        7: arms(55, lift=30, tall=1.15, reach=1.2, top=-14, nod=-3, eyes="happy", mouth=3, ease="out"),
        11: arms(0, tall=.78, top=16, nod=3, eyes="happy", mouth=2, ease="in"),
        15: arms(60, lift=38, tall=1.16, reach=1.2, top=-16, nod=-3, kick=25, mouth=3, ease="out"),
        **settle(19, mouth=2),
    }),
    "bounce": Move({
        0: REST, 1: arms(-50, tall=.86, top=8), 4: arms(30, lift=16, tall=1.1, top=-14, nod=-4, ease="out"),
        7: arms(-10, tall=.85, top=14, ease="in"), 10: Pose(tall=1.05, top=-7), 13: REST,
    }),
    "dance": Move({
        0: arms(-25, tall=.88, top=10, nod=2, ease="in"),
        .5: Pose(x=-6, lift=12, tall=1.08, lean=-9, left=50, top=16, look=-4, kick=25, ease="out"),
        1: arms(-25, tall=.88, top=-10, nod=2, ease="in"),
        1.5: Pose(x=6, lift=12, tall=1.08, lean=9, right=50, top=-16, look=4, kick=-25, ease="out"),
        2: arms(-25, tall=.88, top=10, nod=2, ease="in"),
        2.5: arms(45, lift=18, tall=1.1, top=-12, eyes="happy", ease="out"),
        3: arms(-25, tall=.86, top=12, nod=2, eyes="happy", ease="in"),
        3.5: arms(45, lift=18, tall=1.1, top=-12, ease="out"),
        4: arms(-25, tall=.88, top=10, nod=2, ease="in"),
    }, loops=True, beat=8),
    "lean_right": Move({
        0: REST, 5: Pose(x=9, tall=.92, lean=18, left=45, right=5, top=26, look=7, kick=-25, mouth=2),
        9: Pose(x=11, tall=1.04, lean=14, left=10, right=35, top=34, look=7, kick=-15, mouth=2),
        13: Pose(x=11, tall=.94, lean=19, left=50, right=5, top=22, look=7, kick=-25, mouth=2),
        18: Pose(x=-2, tall=1.06, lean=-7, top=-18, mouth=1), 22: Pose(tall=.95, lean=3, top=9), 26: REST,
    }),
    "dizzy": Move({
        0: REST,
        **to_and_fro(2, 2, 4, arms(30, tall=.82, lean=-6, top=28, eyes="shut", mouth=2),
                     arms(-30, tall=1.14, lean=6, top=-28, eyes="shut", mouth=2)),
        **to_and_fro(12, 5, 4, Pose(tall=.94, lean=-11, left=5, top=-26, look=-5, eyes="dizzy", mouth=1),
                     Pose(tall=.98, lean=11, right=5, top=26, look=5, eyes="dizzy", mouth=1)),
        31: Pose(tall=.93, top=-8, eyes="shut"), 33: Pose(tall=1.04), 36: REST,
    }),
    "leave": Move({
        0: REST, **bound(3, 0, 110, 34), **bound(9, 110, 150, 40), **bound(15, 260, 180, 40),
        21: Pose(x=OFF_STAGE, ease="in"),
    }),
})

TAZZLE = with_both_leans({
    "idle": Move({
        0: REST, 15: Pose(tall=1.025, lean=2, left=-48, right=-35, top=-7), 30: REST,
        45: Pose(tall=1.025, lean=-2, left=-35, right=-48, top=7), 60: REST,
    }, loops=True),
    "talk": Move({
        0: REST, 6: Pose(tall=1.05, lean=-3, right=12, reach=.9, top=9, look=2),
        12: arms(-25, tall=.99, reach=.9, nod=1), 18: Pose(tall=1.05, lean=3, left=12, reach=.9, top=-9, look=-2),
        24: REST,
    }, loops=True),
    "wave": Move({
        0: REST, 3: Pose(tall=.95, right=-10, reach=.8, mouth=1),
        **to_and_fro(7, 4, 5, Pose(tall=1.1, lean=-6, left=-60, right=68, reach=1.2, top=-12, mouth=2),
                     Pose(tall=1.06, lean=1, left=-55, right=34, reach=1.1, top=10, mouth=2)),
        28: REST,
    }),
    "point": Move({
        0: REST, 3: Pose(tall=.96, lean=-6, right=10, reach=.8, top=8, look=3),
        7: Pose(tall=1.1, lean=6, left=-65, right=40, reach=1.25, top=-18, look=7, nod=-2, mouth=1, ease="out"),
        10: Pose(tall=1.05, lean=4, left=-60, right=36, reach=1, top=10, look=7, nod=-2, mouth=1),
        13: Pose(tall=1.08, lean=5, left=-62, right=40, reach=1.18, top=-5, look=7, nod=-2, mouth=1),
        22: Pose(tall=1.06, lean=5, left=-60, right=38, reach=1.12, look=6, nod=-2, mouth=1), 28: REST,
    }),
    "giggle": Move({
        0: REST,
        **to_and_fro(3, 3, 6, Pose(lean=-7, left=25, reach=.8, top=16, kick=30, eyes="happy", mouth=3),
                     Pose(tall=1.06, lean=7, right=25, reach=.8, top=-16, kick=-30, eyes="happy", mouth=2)),
        21: Pose(top=6, mouth=1), 24: REST,
    }),
    "cheer": Move({
        0: REST, 3: arms(-60, tall=.86, reach=.8, look=-6, top=10, mouth=1),
        **twirl(6, arms(25, lift=24, tall=1.1, mouth=2)),
        14: arms(10, tall=.88, reach=.85, top=12, eyes="happy", mouth=2, ease="in"),
        18: arms(62, tall=1.2, reach=1.25, top=-12, nod=-2, eyes="happy", mouth=3, ease="back"),
        23: arms(48, tall=1.14, reach=1.1, top=10, mouth=3), 29: REST,
    }),
    "bounce": Move({
        0: REST, 1: Pose(tall=.94, reach=.85),
        5: Pose(tall=1.13, lean=-4, right=62, reach=1.15, top=-14, nod=-3, kick=25, ease="back"),
        9: Pose(tall=1.05, right=40, top=10, nod=-2), 13: REST,
    }),
    "dance": Move({
        0: arms(-15, tall=.95, reach=.85),
        .5: Pose(x=-5, tall=1.1, lean=-9, left=-50, right=62, reach=1.15, top=-16, look=-4, kick=30),
        1: arms(-15, tall=.95, reach=.85),
        1.5: Pose(x=5, tall=1.1, lean=9, left=62, right=-50, reach=1.15, top=16, look=4, kick=-30),
        2: arms(-15, tall=.93, reach=.85, eyes="happy"),
        2.5: arms(58, tall=1.15, reach=1.15, top=-8, eyes="happy"),
        3: arms(0, tall=.95, look=-4),
        **twirl(3.2, arms(20, lift=8, tall=1.06), step=.125),
        4: arms(-15, tall=.95, reach=.85),
    }, loops=True, beat=8),
    "lean_right": Move({
        0: REST,
        **to_and_fro(5, 3, 4, Pose(x=8, tall=1.1, lean=17, left=60, right=-5, top=24, look=6, kick=-40, mouth=2),
                     Pose(x=10, tall=1.07, lean=14, left=-5, right=55, top=32, look=6, kick=-25, mouth=2)),
        19: Pose(x=-2, lean=-6, reach=.85, top=-18, mouth=1), 22: Pose(lean=2, top=8), 26: REST,
    }),
    "dizzy": Move({
        0: REST, **twirl(2, arms(10, tall=1.05, mouth=2)), **twirl(8, arms(20, tall=1.08, mouth=2)),
        **to_and_fro(16, 5, 3, Pose(lean=-11, left=-65, right=-5, top=-26, look=-4, kick=20, eyes="dizzy", mouth=1),
                     Pose(lean=11, left=-5, right=-65, top=26, look=4, kick=-20, eyes="dizzy", mouth=1)),
        31: Pose(tall=.95, top=8, eyes="shut"), 33: Pose(tall=1.04), 36: REST,
    }),
    "leave": Move({
        0: REST, 3: arms(-10, x=-8, tall=.9, lean=-8, reach=.8, look=6, mouth=1),
        **spinning_off(4, arms(30, lift=10, tall=1.1, lean=8, mouth=2)),
    }),
})

MOVES = {"wobbet": WOBBET, "tazzle": TAZZLE}
