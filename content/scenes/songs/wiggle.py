"""The action song: a picture shows each thing to do, the singer does it, and two frogs join in."""

from content.cast import Pose
from content.cast.moves import arms
from content.studio import Clip, parts

from .. import motions
from ..motions import HOME, Step
from ..pieces import confetti
from . import steps
from .video import GREETING, extra, group

SINGER = (160, 470, 1.12)
PICTURE = (160, 196)
FROGS = ((40, 484, .4), (280, 484, .4))
LEAP = {0: HOME, 2: Step(y=4, wide=1.15, tall=.82), 7: Step(y=-70, wide=.92, tall=1.12, ease="out"),
        12: Step(y=4, wide=1.12, tall=.86, ease="in"), 15: HOME}
SHIMMY = {0: HOME, 2: Step(rotation=-11), 6: Step(rotation=11), 8: HOME}

WIGGLE = steps.sway(Pose(x=-5, tall=.96, lean=9, left=20, right=-35, top=-26, eyes="happy"), .5)
TOES = steps.sway(arms(10, lean=-7, top=12, nod=5, kick=55), .5)
NOSE = steps.sway(arms(-10, tall=1.03, top=-12, look=8, eyes="shut"), .5)
FROZEN = Pose(tall=1.1, lean=-6, left=55, right=-5, reach=1.25, top=-16, kick=40, mouth=1, ease="out")


def _jump(height):
    """Springs on the first beat and lands on the second."""
    crouch = arms(-50, tall=.8, top=12, nod=3)
    return {0: crouch, .6: arms(65, lift=height, tall=1.15, reach=1.25, top=-16, ease="out"),
            1.2: arms(-5, tall=.8, top=16, eyes="happy", ease="in"), 1.6: arms(-30, tall=1.03, top=-8), 2: crouch}


def _wagging(video, still, moving, **swing):
    """A picture with parts that go to and fro once a beat, for as long as a line lasts."""
    art = parts("songs/actions.svg")
    clip = Clip(video.beat(9))
    for name in moving:
        part = clip.place(art[name])
        for half in range(17):
            part.key(video.beat(half / 2) + 2, **{what: values[half % 2] for what, values in swing.items()})
    clip.place(art[still])
    return clip


def _bunny(video):
    clip = _wagging(video, "bunny", ["ears"], rotation=(-4, 4))
    nose = clip.place(parts("songs/actions.svg")["nose"])
    for half in range(17):
        nose.key(video.beat(half / 2) + 2, x=(-5, 5)[half % 2], rotation=(-9, 9)[half % 2])
    return clip


def _frog():
    return group("numbers/frog.svg", "body", "body.eyes")


def _clapping(video, claps, start, end):
    hand = parts("songs/actions.svg")["hand"]
    x, y = PICTURE
    for side in (-1, 1):
        mirrored = Clip()
        mirrored.place(hand, scaleX=side)
        thing = video.pop(start - 3, mirrored, x + 62 * side, y + 46)
        for frame in claps:
            thing.move(frame - 3, frame, "in", x=x + 20 * side, rotation=-12 * side)
            thing.move(frame + 1, frame + 5, "out", x=x + 62 * side, rotation=8 * side)
        thing.leave(end)
    for frame in claps:
        for across in (-46, 0, 46):
            video.fly(frame, extra("twinkle"), (x, y - 40), (x + across, y - 92 + abs(across) / 2), frames=8)


def _pictures(video):
    toes, nose, clap, dance, jump, sky, medley, stop = video.lines
    art = parts("songs/actions.svg")
    x, y = PICTURE
    video.notes(y, video.beat(3), toes.start - 2)
    video.notes(y, dance.beat(4), jump.start - 2, start=dance["do"])
    foot = _wagging(video, "foot", ["toe-1", "toe-2", "toe-3", "toe-4", "toe-5"], rotation=(-18, 18), scaleY=(1, 1.2))
    video.pop(toes.start, foot, x, y).on([toes["toes"]], motions.SWELL).leave(nose.start - 1)
    video.pop(nose.start, _bunny(video), x, y + 16).on([nose["nose"]], motions.SWELL).leave(clap.start - 4)
    _clapping(video, [*clap.every("clap", "hands"), dance["clap"]], clap.start, dance["do"] - 2)

    emblem = parts("shapes/emblems.svg")["star"]
    star = video.pop(jump.start, emblem, x, y - 40)
    for across, down in ((-96, -14), (96, 4)):
        video.pop(jump["high"], art["cloud"], x + across, y + down).leave(medley.start - 2)
    star.on([jump["high"], sky["touch"] + 4], motions.SWELL).play(sky["sky"] + 3, motions.WOBBLE).leave(medley.start)
    video.once(sky["sky"] + 4, confetti(8), x, y - 30, .8)

    video.pop(medley.start, foot, x, y, .9).leave(medley["clap"] - 1, {0: HOME, 2: motions.GONE})
    _clapping(video, [medley["clap"] + 3], medley["clap"] + 3, medley["jump"] - 3)
    big_frog = video.pop(medley["jump"], _frog(), x, y - 36, .62)
    big_frog.on([medley["jump"] + 6, medley["hop"] + 4], motions.HOP).leave(stop.start - 1)
    video.pop(stop.start, _bunny(video), x, y + 16).leave(stop["stop"] - 2)
    video.pop(stop["stop"], art["stop"], x, y).leave(stop.beat(8))
    video.pop(stop.beat(8.3), emblem, x, y - 20, 1.4).on([stop.beat(10), stop.beat(12)], motions.SWELL)


def film(video):
    toes, nose, clap, dance, jump, sky, medley, stop = video.lines
    _pictures(video)
    video.add(video.singer, *SINGER)
    for place in FROGS:
        video.add(group("numbers/frog.svg", "shadow"), *place)
        frog = video.add(_frog(), *place)
        frog.on([line.beat(beat) for line in (toes, nose) for beat in range(6)], SHIMMY)
        frog.on([line.beat(beat) for line in (clap, dance) for beat in (0, 2, 4, 6)], motions.HOP)
        frog.on([line.beat(beat) for line in (jump, sky) for beat in (0, 2, 4, 6)], LEAP)
        frog.on([medley.start], SHIMMY).on([medley["jump"], medley["hop"]], LEAP)
        frog.on([stop.beat(beat) for beat in range(3)], SHIMMY).on([stop.beat(beat) for beat in (8, 10, 12)], LEAP)
    video.once(stop.beat(12), confetti(), 160, 270)
    video.answer_taps(160, 390, extra("star"))

    video.act(GREETING, "wave")
    video.dance(video.beat(6), steps.SKIP)
    for line, figure in ((toes, TOES), (nose, NOSE)):
        video.dance(line.start, WIGGLE, 3)
        video.dance(line.beat(3.5), figure, 4)
    slow_clap = {2 * time: pose for time, pose in steps.CLAP.items()}
    video.dance(clap.start, slow_clap, 10)
    video.dance(dance.beat(2), steps.SKIP)
    video.dance(dance.beat(4), steps.flourish(video.character), 4)
    for line, heights in ((jump, (36, 44, 56, 76)), (sky, (44, 90, 104, 30))):
        for index, height in enumerate(heights):
            video.dance(line.beat(2 * index), _jump(height))
    video.dance(medley.start, WIGGLE)
    video.dance(medley["clap"] + 3, slow_clap)
    video.dance(medley["jump"], _jump(44))
    video.dance(medley["hop"], _jump(22))
    video.dance(stop.start, WIGGLE, 3)
    video.dance(stop["stop"], {0: FROZEN, 3.5: FROZEN})
    video.dance(stop.beat(8), WIGGLE, 2)
    video.dance(stop.beat(10), steps.flourish(video.character))
    video.act(stop.beat(12), "cheer")
