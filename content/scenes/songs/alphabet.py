"""The alphabet song: each letter comes up on a balloon as it is sung, and joins its line in the sky."""

from content.cast.moves import arms
from content.props import letter_prop
from content.studio import Clip, Svg, Text, parts
from content.studio.palette import INK, OUTLINE, WHITE
from content.words import LETTERS

from .. import motions
from ..pieces import bright, confetti, lettering
from . import steps
from .video import GREETING, LEAD, extra

SINGER = (160, 500, .95)
SPOTLIGHT = (160, 262, 1.65)  # where a letter is while it is sung, and its scale
ROW_Y = 142
ROW_GAP = 61
ROW_SCALE = .8
PICTURE_DROP = 70  # from a balloon down to its letter's object
ABOVE_THE_SKY = -230
FINALE_ROWS = ("ABCDE", "FGHIJK", "LMNOP", "QRSTUV", "WXYZ")
BALLOON = "M0-42C48-42 46 24 4 41L8 49H-8L-4 41C-46 24-48-42 0-42Z"


def _colour(letter):
    return bright(ord(letter) - ord("A"))


def _balloon(letter):
    clip = Clip()
    clip.place(parts("songs/fair.svg")["string"])
    clip.place(Svg(f'<path d="{BALLOON}" fill="{_colour(letter)}" stroke="{INK}" stroke-width="2.6" '
                   'stroke-linejoin="round"/>'))
    clip.place(parts("songs/fair.svg")["shine"])
    clip.place(Text(letter, (-40, -48, 80, 86), size=48 if letter == "W" else 54, bold=True, color=WHITE,
                    align="center", valign="middle", outlineColor=INK, outlineWidth=OUTLINE - .8))
    return clip


def _row(count, gap):
    return [160 + (index - (count - 1) / 2) * gap for index in range(count)]


def _letters_line(video, line):
    """The balloons gather, show what their letters stand for, and float away before the next line."""
    sung = [(frame, text) for frame, text in line.syllables if text in LETTERS]
    gathered = sung[-1][0] + 10
    ends = [frame for frame, _ in sung[1:]] + [gathered]
    for index, ((frame, letter), end, x) in enumerate(zip(sung, ends, _row(len(sung), ROW_GAP))):
        balloon = video.pop(frame, _balloon(letter), *SPOTLIGHT)
        balloon.move(max(end - 2, frame + 6), end + 4, "out", x=x, y=ROW_Y, scale=ROW_SCALE)
        shown = end + 4
        picture = video.pop(shown + LEAD, letter_prop(LETTERS[letter]).rest, x, ROW_Y + PICTURE_DROP, .33)
        if shown + 8 < line.beat(6):
            balloon.on([line.beat(5.5) + index], motions.HOP)
        off = max(line.beat(7.2), gathered + 18) + index
        for thing, drop in ((balloon, 0), (picture, PICTURE_DROP)):
            thing.move(off, off + 14, "in", y=ABOVE_THE_SKY + drop).until(off + 14)


def _big_and_small(video, line):
    for index, (letter, x) in enumerate(zip("ABC", _row(3, 96))):
        capital = video.pop(line.beat(index), lettering(letter, 116, _colour(letter)), x, 176)
        capital.on([line["big"] + 7], motions.SWELL).leave(line.beat(8))
        small = video.pop(line.beat(4 + index), lettering(letter.lower(), 72, _colour(letter)), x, 282)
        small.leave(line.beat(8))


def _all_letters(video, line):
    for row, letters in enumerate(FINALE_ROWS):
        for letter, x in zip(letters, _row(len(letters), 47)):
            place = ord(letter) - ord("A")
            thing = video.pop(line.start + LEAD + place, lettering(letter, 46, _colour(letter)), x, 118 + 47 * row)
            thing.on([line["all"] + 2 * row, line.beat(10) + 2 * row], motions.HOP)


def film(video):
    *verses, sizes, hooray = video.lines
    for index, (letter, x) in enumerate(zip("ABC", _row(3, 92))):
        title = video.add(_balloon(letter), x, 200 - 26 * (index % 2), 1.15)
        title.on([video.beat(2 + index)], motions.HOP)
        title.move(video.beat(6) + index, video.beat(7.7), "in", y=ABOVE_THE_SKY).until(video.beat(7.7))
    for line in verses:
        _letters_line(video, line)
    _big_and_small(video, sizes)
    _all_letters(video, hooray)
    video.add(video.singer, *SINGER)
    video.once(hooray.beat(12), confetti(), 160, 330)
    video.answer_taps(160, 430, extra("note"))

    video.act(GREETING, "wave")
    video.dance(video.beat(6), steps.SKIP)
    answers = (steps.SKIP, steps.HOORAY, steps.CLAP, steps.flourish(video.character), steps.LOOK_UP, steps.HOORAY)
    for line, answer in zip(verses, answers, strict=True):
        video.dance(line.start, steps.LOOK_UP, 4)
        video.dance(line.beat(4), answer, 4)
    video.dance(sizes.start, steps.holding(arms(50, tall=1.22, wide=1.25, reach=1.2, top=8), 4))
    video.dance(sizes.beat(4), steps.holding(arms(-55, tall=.72, wide=.62, reach=.8, top=8), 4))
    video.dance(hooray.start, steps.HOORAY, 4)
    video.dance(hooray.beat(4), steps.SKIP, 6)
    video.dance(hooray.beat(10), steps.flourish(video.character))
    video.act(hooray.beat(12), "cheer")
