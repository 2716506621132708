"""The rain song: drips, an umbrella and puddles to jump in, until the sun comes out."""

from itertools import pairwise

from content.cast import Pose
from content.cast.moves import arms
from content.studio import Clip, parts

from .. import motions
from ..motions import HOME, Step
from . import steps
from .video import GREETING, START, extra, group, sun

SINGER = (160, 470)
CLOUD = (158, 140)
PUDDLES = (82, 160, 238)
LEAPS = tuple(PUDDLES[index] - SINGER[0] for index in (1, 0, 1, 2, 1))  # from puddle to puddle
PUDDLE_Y = 474
NOSE_HEIGHT = {"wobbet": 54, "tazzle": 80}
DRIPS_APART = 92  # from the middle
TOES_APART = 66  # just outside the feet, so that the drops fall clear of the cheeks
FALL_FRAMES = 8
SHOWER_FRAMES = 16
# Each streak's x from the cloud, and how many frames into its fall it begins.
SHOWER = ((-124, 0), (-78, 9), (-100, 5), (-88, 13), (96, 3), (112, 11), (134, 7), (104, 14))
NOTES_BEATS = 8

SQUEEZE = {0: HOME, 2: Step(wide=1.05, tall=.92), 6: HOME}
DODGE = steps.each_side(Pose(x=-8, tall=1.06, lean=-9, left=10, right=-10, reach=1.1, top=14, look=-5, nod=-5),
                        arms(-5, tall=.92, nod=-3, ease="in"))
HOLDING_ON = Pose(lean=-3, left=-10, right=18, reach=1.05, top=10, look=-3, kick=22, eyes="happy")
STROLL = {0: HOLDING_ON, 1: HOLDING_ON._replace(tall=.94, lean=3, left=-45, top=-10, look=3, kick=-22), 2: HOLDING_ON}
SURPRISED = {0: arms(40, tall=.82, top=20, eyes="happy", ease="in"), .5: arms(10, tall=1.08, top=-14, eyes="happy"),
             1.2: arms(-20, top=6, eyes="happy")}


def _shower():
    """A few streaks that fall over and over, to either side of the singer."""
    clip = Clip(SHOWER_FRAMES)
    top, height = 50, 280
    for x, late in SHOWER:
        at_first = top + height * late / SHOWER_FRAMES
        wraps = SHOWER_FRAMES - late
        streak = clip.place(parts("songs/weather.svg")["streak"], x=x, y=at_first)
        streak.key(wraps, "linear", y=top + height * (SHOWER_FRAMES - 1) / SHOWER_FRAMES)
        if late:
            streak.key(wraps + 1, "hold", y=top).key(SHOWER_FRAMES, "linear", y=at_first - height / SHOWER_FRAMES)
    return clip


def _splash(video, frame, x, y, height=34, scale=.7, spray="drop"):
    for across, up in ((-.9, .7), (0, 1.1), (.9, .7)):
        target = (x + across * min(height, 40), y - up * height)
        video.fly(frame, extra(spray), (x, y), target, 8 + height // 20, scale)


def _drip(video, frame, x, y, **splash):
    """A big drop that lands on that frame."""
    start = frame - FALL_FRAMES
    drop = video.add(parts("songs/weather.svg")["drop"], x, CLOUD[1] + 42, .5, start=start)
    drop.move(start, frame, "in", y=y - 12, scale=1).until(frame)
    _splash(video, frame, x, y, **splash)


def _leap(start, end):
    """Two beats, which land on the second."""
    return {0: arms(-40, x=start, tall=.8, top=10, ease="in"),
            .5: arms(50, x=(start + end) / 2, lift=54, tall=1.14, lean=(end - start) / 12, top=-18, ease="out"),
            1: arms(15, x=end, tall=.76, top=16, eyes="happy", ease="in"),
            1.4: arms(-10, x=end, tall=1.06, top=-10, eyes="happy")}


def _sunshine(video, line):
    video.pop(line["hel"], parts("songs/weather.svg")["rainbow"], 160, 336)
    face = video.add(sun(), *CLOUD, .3, start=line.start - 12)
    face.move(line.start - 12, line["hel"], y=CLOUD[1] + 10, scale=.85)
    face.on([line["sun"], line.beat(8), line.beat(10), line.beat(12)], motions.SWELL)


def film(video):
    nose, toes, umbrella, puddles, done, hello = video.lines
    weather = parts("songs/weather.svg")
    x, y = SINGER
    _sunshine(video, hello)
    for index, across in enumerate(PUDDLES):
        puddle = video.add(weather["puddle"], across, PUDDLE_Y, .4)
        for line, size in ((nose, .7), (toes, 1)):
            puddle.move(line.beat(index), line.beat(index + 1), "back", scale=size)
    video.add(_shower(), *CLOUD, start=GREETING).until(done["done"])

    brolly = group("letters/umbrella.svg", "body", "body.canopy")
    shelter = video.add(brolly, x + 70, y - 70, 0, start=umbrella.start - 3)
    shelter.move(umbrella.start - 3, umbrella["um"], "back", x=x + 40, y=y - 142, scale=1.25, rotation=-22)
    for beat in range(2, 7):
        shelter.move(umbrella.beat(beat), umbrella.beat(beat + 1), rotation=-26 if beat % 2 else -18)
    shelter.move(umbrella.beat(7), puddles.beat(1), "in", x=520, y=150, rotation=50).until(puddles.beat(1))

    drips = ("drip", "drop", "plip", "plop")
    for line in (nose, toes, done, hello):
        for index, frame in enumerate(line.every(*drips)):
            across = x + DRIPS_APART * (-1, 1)[index % 2]
            if line is hello:
                _splash(video, frame, across, PUDDLE_Y, 44)
            else:
                _drip(video, frame, across, PUDDLE_Y)
    for side in (-1, 1):
        _drip(video, toes["toes"], x + TOES_APART * side, y)
    for beat in range(2, 7):
        _drip(video, umbrella.beat(beat), x + (-30, 50)[beat % 2], y - (212, 232)[beat % 2])
    for leap, (end, height) in enumerate(zip(LEAPS[1:], (60, 70, 120, 220))):
        for side in (-1, 1):
            _splash(video, puddles.beat(2 * leap), x + end + 56 * side, PUDDLE_Y, height, 1.1)

    # Water on a face looks like tears. So it all stays behind the singer, but for one drop that bursts into stars.
    video.add(video.singer, x, y)
    _drip(video, nose["nose"], x, y - NOSE_HEIGHT[video.character], height=90, scale=1, spray="star")

    cloud = video.add(weather["cloud"], *CLOUD)
    for line in (nose, toes, done):
        cloud.on([frame - FALL_FRAMES for frame in line.every(*drips)], SQUEEZE)
    cloud.move(done["done"], hello["hel"], "in", x=-210).until(hello["hel"])
    video.answer_taps(x, y - 70, extra("note"))

    video.act(GREETING, "wave")
    video.dance(video.beat(6), DODGE)
    for line, word in ((nose, "nose"), (toes, "toes")):
        video.dance(line.start, DODGE, 4)
        video.dance(line.beat(4.4), {0: Pose(nod=-5, tall=1.04), 1.4: Pose(nod=-5 if line is nose else 5, tall=1.06)})
        video.dance(line[word], SURPRISED)
    video.dance(umbrella.start, STROLL, 7)
    for leap, (start, end) in enumerate(pairwise(LEAPS)):
        video.dance(puddles.beat(2 * leap - 1), _leap(start, end))
    video.dance(done.start, DODGE, 4)
    video.dance(done.beat(4), steps.LOOK_UP, 4)
    video.dance(hello.start, steps.SKIP, 4)
    video.act(hello["hel"], "wave")
    video.dance(hello.beat(8), steps.SKIP)
    video.dance(hello.beat(10), steps.flourish(video.character))
    video.act(hello.beat(12), "cheer")


def notes(video):
    """The layer above the song: notes that rise at the sides in time with it, round and round."""
    for index, beat in enumerate(range(0, NOTES_BEATS - 1, 2)):
        x = (26, 294)[index % 2]
        video.fly(START - 1 + video.beat(beat), extra("note"), (x, 380), (x, 290), frames=round(video.sung.beat * 1.8))
    clip = video.film
    clip.frames = START + round(NOTES_BEATS * video.sung.beat) + 1
    clip.label(1, "1")
    clip.goto(clip.frames - 1, START)
    return clip
