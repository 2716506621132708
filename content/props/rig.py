"""Turns a drawing in parts, and the act written for it, into clips.

The id of a part says what it rides on: "body.head.eyes" moves with "body.head", which moves with "body". An act names a
part by the last word of its id. Some parts look after themselves: "shadow" follows "body" along the ground, "eyes"
blink at rest, and "eyes-shut" takes their place whenever they are squeezed flat.
"""

from dataclasses import dataclass, field
from itertools import groupby

from content.sound import effect
from content.studio import Clip, ContentError, parts

from .motion import blink, fly, pose_at

EXTRAS = "letters/extras.svg"
GROUND = (0, 80)  # where a prop stands: the pivot of a joint that has no drawing of its own
SHADOW_HALVED_AT = 100  # units above the ground
EYES_SHUT_BELOW = 0.3  # of their height
REST_FRAMES = 56
BLINK_FRAME = 40

STILL = pose_at([], 1)
UNSEEN = {**STILL, "scaleX": 0, "scaleY": 0}


@dataclass(frozen=True)
class Prop:
    """Both clips have their origin at the prop's centre."""

    rest: Clip  # loops
    act: Clip  # starts and ends in the pose of `rest`, and stops on its last frame


@dataclass(frozen=True)
class Act:
    frames: int
    sounds: dict  # frame: name of an effect
    moves: dict  # name of a part: its motion
    extras: list = field(default_factory=list)  # see `spray`
    at_rest: dict = field(default_factory=dict)  # like `moves`: small signs of life, within REST_FRAMES


def spray(extra, start, origin, *targets, gap=3, frames=12):
    """One of the extras flies from `origin` to each of the targets, `gap` frames apart."""
    starts = (start + gap * count for count in range(len(targets)))
    return [(extra, fly(first, first + frames, origin, target)) for first, target in zip(starts, targets)]


def make_prop(file, act, scale=1):
    drawings = {tuple(name.split(".")): drawing for name, drawing in parts(file).items()}
    if unknown := act.moves.keys() - {name for path in drawings for name in path}:
        raise ContentError(f"art/{file}: the act moves {', '.join(sorted(unknown))}, which the drawing lacks")

    acting = _Rig(drawings, act.moves, act.frames, loops=False).clip()
    for extra, motion in act.extras:
        animate(acting, parts(EXTRAS)[extra], [pose_at(motion, frame) for frame in range(1, act.frames + 1)])
    for frame, name in act.sounds.items():
        acting.effect(frame, effect(name).path)

    unseen = {name for name, motion in act.moves.items() if not pose_at(motion, 1)["scaleX"]}
    shown = {path: drawing for path, drawing in drawings.items() if unseen.isdisjoint(path)}
    resting = _Rig(shown, {"eyes": blink(BLINK_FRAME), **act.at_rest}, REST_FRAMES, loops=True).clip()
    if scale == 1:
        return Prop(resting, acting)
    return Prop(_scaled(resting, scale), _scaled(acting, scale))


def animate(clip, symbol, poses, home=(0, 0)):
    """Places a symbol with a pose for each frame of the clip, and a drawing only for as long as it can be seen.

    A joint stays throughout, at no size while it is unseen: placed later, its own timeline would start late.
    """
    poses = [{name: round(value, 2) for name, value in pose.items()} for pose in poses]
    runs = groupby(enumerate(poses, 1), lambda numbered: isinstance(symbol, Clip) or numbered[1]["scaleX"] > 0)
    for run in (dict(run) for seen, run in runs if seen):
        placement = clip.place(symbol, start=min(run), end=max(run))
        for frame, pose in run.items():
            if frame == min(run) or not run[frame - 1] == pose == run.get(frame + 1, pose):
                placement.key(frame, "linear", **{**pose, "x": home[0] + pose["x"], "y": home[1] + pose["y"]})


def _scaled(clip, scale):
    outer = Clip(clip.frames)
    outer.place(clip, scale=scale)
    outer.actions = list(clip.actions)
    return outer


@dataclass
class _Rig:
    drawings: dict  # by the words of their ids, bottom first
    moves: dict
    frames: int
    loops: bool

    def clip(self, joint=(), pivot=(0, 0)):
        """The joint's own drawing and all that rides on it, with the origin at its pivot."""
        clip = Clip(self.frames)
        for path in dict.fromkeys(path[:len(joint) + 1] for path in self._riding_on(joint)):
            if path == joint:
                clip.place(self.drawings[path], x=0, y=0)
                continue
            x, y = self.drawings[path].home if path in self.drawings else GROUND
            symbol = self.drawings[path] if self._riding_on(path) == [path] else self.clip(path, (x, y))
            poses = [self._pose(path[-1], frame) for frame in range(1, self.frames + 1)]
            animate(clip, symbol, poses, (x - pivot[0], y - pivot[1]))
        if not self.loops:
            clip.stop(self.frames)
        return clip

    def _riding_on(self, joint):
        return [path for path in self.drawings if path[:len(joint)] == joint]

    def _pose(self, name, frame):
        if name == "shadow":
            body = self._moved("body", frame)
            size = SHADOW_HALVED_AT / (SHADOW_HALVED_AT + max(0, -body["y"]))
            return {**STILL, "x": body["x"], "scaleX": size, "scaleY": size}
        shut = self._moved("eyes", frame)["scaleY"] < EYES_SHUT_BELOW
        return UNSEEN if name == ("eyes" if shut else "eyes-shut") else self._moved(name, frame)

    def _moved(self, name, frame):
        return pose_at(self.moves.get(name, []), frame)
