"""The few motions that acts are made of.

A motion is a list of (pose, weight), where `weight(frame)` says how far a part has gone from its rest towards the pose.
Motions are combined with `+`. A pose has any of x, y and rotation (added) and scale, scaleX and scaleY (multiplied).
"""

import math
from itertools import pairwise

SQUASH = {"scaleX": 1.13, "scaleY": 0.85}
STRETCH = {"scaleX": 0.93, "scaleY": 1.09}
CROUCH_FRAMES = 4  # before a hop, and again after it
POP_FRAMES = 4  # to grow from nothing, or to shrink away


def pose_at(motion, frame):
    """Where the motion has put a part on that frame, relative to its rest."""
    reached = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1}
    for pose, weight in motion:
        share = weight(frame)
        for name in ("x", "y", "rotation"):
            reached[name] += pose.get(name, 0) * share
        for name in ("scaleX", "scaleY"):
            reached[name] *= 1 + (pose.get(name, pose.get("scale", 1)) - 1) * share
    return reached


def _progress(frame, start, end):
    return min(max((frame - start) / (end - start), 0), 1)


def _eased(frame, start, end):
    progress = _progress(frame, start, end)
    return progress * progress * (3 - 2 * progress)


def _motion(pose, start, end, curve):
    return [(pose, lambda frame: curve(_progress(frame, start, end)))]


def hold(start, end, ramp=4, **pose):
    """Eases into the pose over `ramp` frames, stays, and eases back."""
    return [(pose, lambda frame: _eased(frame, start, start + ramp) - _eased(frame, end - ramp, end))]


def pulse(start, end, times=1, **pose):
    """Goes softly to the pose and back."""
    return _motion(pose, start, end, lambda t: math.sin(math.pi * times * t) ** 2)


def bounce(start, end, times=1, **pose):
    """Goes to the pose and back as a thrown thing does: slowest at the top."""
    return _motion(pose, start, end, lambda t: 1 - (2 * (times * t % 1) - 1) ** 2)


def swing(start, end, times=1, **pose):
    """Swings to the pose and to its opposite, starting and ending gently."""
    return _motion(pose, start, end, lambda t: math.sin(math.tau * times * t) * min(1, 2.5 * math.sin(math.pi * t)))


def settle(start, end, times=2, **pose):
    """Is knocked towards the pose, and wobbles to rest."""
    return _motion(pose, start, end, lambda t: math.sin(math.tau * times * t) * (1 - t))


def glide(stops, **pose):
    """Eases from stop to stop: `stops` gives the share of the pose for each of a few frames."""
    legs = list(pairwise(stops.items()))
    return [(pose, lambda frame: sum((to - at) * _eased(frame, start, end) for (start, at), (end, to) in legs))]


def spin(start, end, turns=1):
    return glide({start: 0, end: turns}, rotation=360)


def loop(start, end, width, height):
    """Flies once round an ellipse that stands on the resting place, setting off to the right."""
    return [({"x": width / 2}, lambda frame: math.sin(math.tau * _eased(frame, start, end))),
            ({"y": height / 2}, lambda frame: math.cos(math.tau * _eased(frame, start, end)) - 1)]


def hop(start, end, height):
    """Is in the air from `start` to `end`, with a crouch before and a squash after."""
    return (pulse(start - CROUCH_FRAMES, start, **SQUASH) + bounce(start, end, y=-height)
            + pulse(start, end, **STRETCH) + pulse(end - 1, end + CROUCH_FRAMES - 1, **SQUASH))


def blink(start, frames=4):
    return hold(start, start + frames, 2, scaleY=0.12)


def appear(start, end):
    """Is there only from `start` to `end`: pops up from nothing, and shrinks away."""
    grown = start + POP_FRAMES
    return ([({"scale": 0}, lambda frame: 1 - _eased(frame, start, grown) + _eased(frame, end - POP_FRAMES, end))]
            + pulse(grown - 2, grown + 2, scale=1.12))


def fly(start, end, origin, target):
    """Appears at `origin`, and drifts to `target`, slowing down."""
    (x, y), (to_x, to_y) = origin, target
    return (appear(start, end) + [({"x": x, "y": y}, lambda frame: 1)]
            + _motion({"x": to_x - x, "y": to_y - y}, start, end, lambda t: t * (2 - t)))
