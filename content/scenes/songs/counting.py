"""The counting song: an egg hatches for each number, and the ten chicks march and are counted again."""

from content.cast import Pose
from content.cast.moves import arms
from content.studio import Clip, Svg, parts
from content.studio.palette import ORANGE, WHITE

from .. import motions
from ..motions import HOME, Step
from ..pieces import bright, confetti, lettering
from . import steps
from .video import GREETING, extra

SINGER = (160, 380, .92)
NUMERALS_Y = 156
NESTS = [(38 + 61 * (index % 5), 442 + 68 * (index // 5)) for index in range(10)]
NUMBER_SYLLABLES = ("one", "two", "three", "four", "five", "six", "sev", "eight", "nine", "ten")

ROCK = {0: HOME, 2: Step(rotation=-12), 5: Step(rotation=10), 8: HOME}
FLUFF = {0: HOME, 3: Step(wide=1.25, tall=1.12), 6: Step(wide=.95), 9: Step(wide=1.2, tall=1.1), 13: HOME}
MARCH = steps.each_side(Pose(lift=5, tall=1.07, lean=-5, left=35, right=-70, top=10, kick=45, ease="out"),
                        arms(-40, tall=.9, ease="in"))
STAMP = steps.each_side(Pose(x=-8, lift=9, tall=1.05, lean=-14, left=10, right=30, top=18, kick=60, ease="out"),
                        arms(-50, tall=.8, top=12, eyes="happy", ease="in"))
POINT = steps.each_side(Pose(tall=1.05, lean=6, right=-18, reach=1.25, top=-10, look=6, nod=3))


def _numeral(number, size):
    return lettering(str(number), size, bright(number - 1))


def _counted(lines):
    """For each number in turn, the frame on which these lines sing it."""
    return [frame for line in lines for frame, text in line.syllables if text.lower() in NUMBER_SYLLABLES]


def _chick():
    """It flaps as it hatches."""
    art = parts("songs/chick.svg")
    chick = Clip(18)
    for side in (-1, 1):
        wing = chick.place(art["wing"], x=side * art["wing"].home[0], scaleX=side)
        for flap in (4, 12):
            wing.key(flap, rotation=-50 * side).key(flap + 4, rotation=0)
    chick.place(art["chick"])
    chick.stop(chick.frames)
    return chick


def _hatch(video, frame, index):
    art, (x, y) = parts("songs/chick.svg"), NESTS[index]
    video.add(art["egg"], x, y).on([video.beat(2 + index / 2), frame - 8], ROCK).until(frame - 1)
    chick = video.pop(frame + 1, _chick(), x, y)
    video.fly(frame, art["shell"], (x, y - 30), (x + 18, y - 74), frames=10)
    return chick


def _march(video, chicks, line):
    """The two rows step past each other, and back."""
    for index, chick in enumerate(chicks):
        side = 1 if index < 5 else -1
        for step, way in enumerate((0.5, 1, 0.5, 0)):
            start, x = line.beat(4 + step), NESTS[index][0] + 14 * side * way
            chick.move(start - 4, start - 2, "out", y=NESTS[index][1] - 9, rotation=8 * (-1) ** step)
            chick.move(start - 2, start + 1, "in", x=x, y=NESTS[index][1])


def film(video):
    first, second, third, ten, *again, hooray = video.lines
    hatchings, recount = _counted([first, second, third, ten]), _counted(again)

    video.notes(NUMERALS_Y, video.beat(3), first.start - 4)
    for row, line in enumerate((first, second, third)):
        for column in range(3):
            number = 3 * row + column + 1
            numeral = video.pop(hatchings[number - 1], _numeral(number, 112), 66 + 94 * column, NUMERALS_Y)
            numeral.on([line.beat(4 + column)], motions.HOP).leave(line.beat(7.8))
    video.pop(hatchings[-1], _numeral(10, 140), 160, NUMERALS_Y).on([ten["gain"]], motions.SWELL).leave(ten.beat(7.8))
    for number, (frame, following) in enumerate(zip(recount, [*recount[1:], None]), 1):
        numeral = video.pop(frame, _numeral(number, 140), 160, NUMERALS_Y)
        if following:
            numeral.until(following - 2)
    numeral.on([hooray["count"], hooray["ray"], hooray.beat(12)], motions.SWELL)

    video.add(video.singer, *SINGER)
    glow = Svg(f'<circle r="29" fill="{WHITE}" stroke="{ORANGE}" stroke-width="3"/>')
    for frame, (x, y) in zip(recount, NESTS, strict=True):
        video.pop(frame, glow, x, y - 25)
    chicks = [_hatch(video, frame, index) for index, frame in enumerate(hatchings)]
    for chick in chicks[:3]:
        chick.on([first["stamp"], first["feet"], first["me"]], motions.HOP)
    for chick in chicks[:6]:
        chick.on([second["fluf"], second["chicks"]], FLUFF)
    _march(video, chicks[:9], third)
    for index, (chick, frame) in enumerate(zip(chicks, recount)):
        chick.on([frame, hooray["ray"], hooray.beat(8 + index % 5 / 2), hooray.beat(12)], motions.HOP)
    video.once(hooray["ray"], confetti(), 160, 230)
    video.answer_taps(160, 310, extra("star"))

    video.act(GREETING, "wave")
    video.dance(video.beat(6), MARCH)
    for line, answer in ((first, STAMP), (second, steps.SKIP), (third, MARCH), (ten, steps.HOORAY)):
        video.dance(line.start, POINT, 4)
        video.dance(line.beat(4), answer, 4)
    for line in again:
        video.dance(line.start, POINT, 6)
        video.dance(line.beat(6), steps.flourish(video.character))
    video.dance(hooray.start, MARCH, 4)
    video.dance(hooray.beat(4), steps.HOORAY, 4)
    video.dance(hooray.beat(8), STAMP, 4)
    video.act(hooray.beat(12), "cheer")
