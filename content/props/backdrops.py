"""The backdrops: each is one still, opaque drawing with a small accent or two that moves."""

from functools import cache

from content.studio import Clip, parts

from .motion import fly, pose_at, pulse
from .rig import animate

LOOP_FRAMES = 150

_DRIFT = pulse(1, LOOP_FRAMES + 1, x=18)
_BUBBLES = {"bubbles-left": fly(1, 80, (0, 0), (6, -130)), "bubbles-right": fly(65, 145, (0, 0), (-6, -120))}
_TWINKLES = {"twinkle-left": pulse(1, 150, 4, scale=0.4), "twinkle-right": pulse(1, 150, 3, scale=0.4)}

ACCENTS = {
    "meadow": {"cloud": _DRIFT},
    "lilac": {"cloud": _DRIFT},
    "blue": {"cloud": _DRIFT},
    "undersea": _BUBBLES,
    "deepsea": _BUBBLES,
    "playroom": {},
    "blocks": {},
    "morning": {"cloud": _DRIFT},
    "bay": {"cloud": _DRIFT},
    "moonlit": _TWINKLES,
    "twilight": _TWINKLES,
}


@cache
def backdrop(name):
    """A looping clip in scene coordinates. It covers x -90 to 410 and y -130 to 700; the ground begins near y 330."""
    clip = Clip(LOOP_FRAMES)
    for part, drawing in parts(f"backdrops/{name}.svg").items():
        motion = ACCENTS[name].get(part, [])
        animate(clip, drawing, [pose_at(motion, frame) for frame in range(1, LOOP_FRAMES + 1)], drawing.home)
    return clip
