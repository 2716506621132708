"""Small motions that suit any thing in a scene. A motion maps frame offsets, from 0, to steps."""

from typing import NamedTuple


class Step(NamedTuple):
    """A pose relative to the place where the thing rests."""

    x: float = 0
    y: float = 0
    wide: float = 1
    tall: float = 1
    rotation: float = 0
    ease: str = "inOut"


HOME = Step()
GONE = Step(wide=0, tall=0, ease="in")

POP_IN = {0: GONE, 1: GONE, 4: Step(wide=1.08, tall=1.16, ease="out"), 6: Step(wide=1.04, tall=.94), 8: HOME}
POP_OUT = {0: HOME, 2: Step(wide=1.1, tall=1.1), 6: GONE}
SWELL = {0: HOME, 2: Step(wide=1.05, tall=.94), 5: Step(wide=1.1, tall=1.14), 8: Step(wide=1.02, tall=.97), 10: HOME}
HOP = {
    0: HOME, 2: Step(y=4, wide=1.1, tall=.88), 5: Step(y=-16, wide=.95, tall=1.08, ease="out"),
    8: Step(y=3, wide=1.08, tall=.92, ease="in"), 11: HOME,
}
WOBBLE = {0: HOME, **{2 + 3 * swing: Step(rotation=(7 - swing) * (-1) ** swing) for swing in range(6)}, 20: HOME}


def tipped(side):
    """Slides downhill, to the left for -1 and to the right for 1, and swings back."""
    return {
        0: HOME, 6: Step(x=9 * side, rotation=5 * side), 13: Step(x=11 * side, rotation=4 * side),
        19: Step(x=-4 * side, rotation=-3 * side), 24: HOME,
    }


def making_room(frames):
    """Draws up and back, out of the way of something below, for that many frames."""
    aloft = Step(y=-16, wide=.74, tall=.74, ease="out")
    return {0: HOME, 4: aloft, frames - 5: aloft, frames - 1: HOME}


def delayed(motion, frames):
    return {0: motion[0], **{frames + offset: step for offset, step in motion.items()}}


def in_turn(things, motion, gap=3):
    """The motion for each of the things, one a little after the other."""
    return {thing: delayed(motion, gap * index) for index, thing in enumerate(things)}


def play(placement, start, motion, x=0, y=0, scale=1):
    """Keys the motion on a placement that rests at (x, y) and that scale, from the frame `start` on."""
    for offset, step in motion.items():
        placement.key(start + offset, step.ease if offset else "hold", x=x + step.x, y=y + step.y,
                      scaleX=scale * step.wide, scaleY=scale * step.tall, rotation=step.rotation)
    return placement
