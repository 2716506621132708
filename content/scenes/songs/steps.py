"""Dance figures that several songs use. A figure maps beats, from 0, to poses; one that repeats ends as it began."""

from content.cast import Pose
from content.cast.moves import arms, flipped, twirl

DOWN = arms(-25, tall=.9, top=8, nod=2, ease="in")


def each_side(pose, between=DOWN, beats=1):
    """Down on the beat and into the pose after it, to one side and then to the other."""
    return {0: between, beats / 2: pose, beats: flipped(between), beats * 1.5: flipped(pose), beats * 2: between}


def sway(pose, beats):
    """Rocks from one side to the other, taking that many beats each way."""
    return {0: pose, beats: flipped(pose), 2 * beats: pose}


def bob(pose, between=DOWN):
    return {0: between, .5: pose, 1: between}


def holding(pose, beats):
    """Strikes the pose on the beat, and breathes in it."""
    return {0: pose, beats / 2: pose._replace(tall=pose.tall - .05, top=-pose.top), beats - .4: pose}


def flourish(character):
    """Two beats of what each does best: Wobbet bounces high and wobbles, Tazzle twirls and stretches."""
    if character == "tazzle":
        return {0: DOWN, **twirl(.2, arms(20, lift=10, tall=1.06), step=.14),
                1.4: arms(60, tall=1.18, reach=1.2, top=-12, eyes="happy", ease="back"), 2: DOWN}
    return {0: arms(-40, tall=.78, top=12, ease="in"),
            .5: arms(55, lift=34, tall=1.16, reach=1.2, top=-16, eyes="happy", ease="out"),
            1: arms(-10, tall=.76, top=18, eyes="happy", ease="in"), 1.35: arms(10, tall=1.1, top=-14), 2: DOWN}


SKIP = each_side(Pose(x=-7, lift=12, tall=1.07, lean=-8, left=50, top=16, look=-4, kick=25, ease="out"))
HOORAY = bob(arms(55, lift=20, tall=1.12, reach=1.2, top=-12, nod=-2, eyes="happy", ease="out"))
LOOK_UP = each_side(Pose(tall=1.08, lean=5, left=-30, right=58, reach=1.2, top=-10, look=4, nod=-5),
                    arms(-15, tall=.94, nod=-3))
# The arms are behind the body, so a clap is thrown up over the head.
CLAP = bob(arms(-12, tall=.93, reach=1.15, top=8), arms(88, tall=1.08, reach=1.3, top=-8, eyes="happy", ease="in"))
