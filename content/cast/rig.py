"""Puts a character together from the parts of its drawing, and turns a move into keyframes for them."""

import functools
import itertools

from content.studio import Clip, parts

from .moves import MOVES, REST

BLINK_EVERY = 60  # frames: the length of the idle move, so that it loops evenly
BLINK_AT = (41, 42)
BULGE = .8  # how much of the height lost in a squash goes into the width


def perform(character, move, line=None, frames=None):
    """A clip of the character, its origin between its feet, doing a move: a name from MOVES or a Move of one's own.

    With a line or a song, which starts on the clip's first frame, the mouth follows its loudness; the clip carries no
    sound. It lasts `frames`, by default as long as the move or the line, whichever is longer. A looping move fills
    that time and the clip loops; any other is done once, talks on for the rest of the line, and stops at the end.
    """
    move = MOVES[character][move] if isinstance(move, str) else move
    loudness = tuple(line.loudness) if line else ()
    beat = getattr(line, "beat", move.beat) if move.beat else 1
    first_beat = getattr(line, "first_beat", 0) if move.beat else 0
    frames = frames or max(len(loudness), round(move.length * beat) + (0 if move.loops else 1))
    return _performance(character, move, loudness, frames, beat, first_beat)


@functools.cache
def _performance(character, move, loudness, frames, beat, first_beat):
    if move.loops:
        poses = _repeated(move, frames, beat, first_beat)
    else:
        poses = {1 + round(time * beat): pose for time, pose in move.poses.items()}
        poses |= _talking_on(character, poses, len(loudness))
    poses = {frame: pose for frame, pose in sorted(poses.items()) if frame <= frames}
    clip = _standing(parts(f"cast/{character}.svg"), poses, loudness, frames)
    if not move.loops:
        clip.stop(frames)
    return clip


def _repeated(move, frames, beat, first_beat):
    """The poses by frame, with the start of one round on the first beat. The clip ends as the move begins."""
    period = move.length * beat
    starts = itertools.takewhile(lambda start: start < frames, itertools.count(first_beat % period - period, period))
    poses = {1 + round(start + time * beat): pose for start in starts for time, pose in move.poses.items()}
    return {**{frame: pose for frame, pose in poses.items() if frame > 1}, 1: move.poses[0], frames: move.poses[0]}


def _talking_on(character, poses, spoken):
    """Gestures for what is left of a line after a move that came back to rest."""
    end = max(poses)
    if poses[end] != REST or spoken <= end:
        return {}
    talk = _repeated(MOVES[character]["talk"], spoken - end + 1, 1, 0)
    return {end + frame - 1: pose for frame, pose in talk.items()}


def _animate(placement, poses, values):
    """Keys a placement with `values(pose)`, leaving out the keys in the middle of a standstill."""
    keys = [(frame, pose.ease, values(pose)) for frame, pose in poses.items()]
    for index, (frame, ease, value) in enumerate(keys):
        if any(other != value for _, _, other in keys[max(index - 1, 0):index + 2]) or index == 0:
            placement.key(frame, ease, **value)


def _standing(art, poses, loudness, frames):
    clip = Clip(frames)
    _animate(clip.place(art["shadow"]), poses, lambda pose: {"x": pose.x, "scale": 1 / (1 + pose.lift / 90)})
    _animate(clip.place(_figure(art, poses, loudness, frames)), poses, lambda pose: {
        "x": pose.x, "y": -pose.lift, "rotation": pose.lean,
        "scaleX": pose.wide * (1 + (1 - pose.tall) * BULGE), "scaleY": pose.tall,
    })
    return clip


def _figure(art, poses, loudness, frames):
    figure = Clip(frames)
    for side, arm in ((-1, "left"), (1, "right")):
        _animate(figure.place(art["foot"], x=side * art["foot"].home[0], scaleX=side), poses,
                 lambda pose: {"rotation": -side * max(side * pose.kick, 0)})
        _animate(figure.place(art["arm"], x=side * art["arm"].home[0]), poses,
                 lambda pose: {"rotation": -side * getattr(pose, arm), "scaleX": side * pose.reach})
    _animate(figure.place(art["top"]), poses, lambda pose: {"rotation": pose.top})
    figure.place(art["body"])
    _animate(figure.place(_face(art, poses, loudness, frames)), poses, lambda pose: {"x": pose.look, "y": pose.nod})
    return figure


def _face(art, poses, loudness, frames):
    """Cheeks, eyes and mouth. These are swapped, not tweened: each shows from its pose until the next."""
    cheeks, eyes, mouths = [], [], []
    pose = REST
    for frame in range(1, frames + 1):
        pose = poses.get(frame, pose)
        blinks = pose.eyes == "open" and frame % BLINK_EVERY in BLINK_AT
        opening = loudness[frame - 1] if frame <= len(loudness) else pose.mouth
        facing = pose.eyes != "away"
        cheeks.append(facing and "cheeks")
        eyes.append(facing and f"eyes-{'shut' if blinks else pose.eyes}")
        mouths.append(facing and f"mouth-{opening}")
    face = Clip(frames)
    for shown in (cheeks, eyes, mouths):
        start = 1
        for name, run in itertools.groupby(shown):
            length = len(list(run))
            if name:
                face.place(art[name], start=start, end=start + length - 1)
            start += length
    return face
