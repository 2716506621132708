"""The layers that accompany a scene: background, word and arrows. None may reach its last frame and end the entry."""

from content.studio import Clip, Rect, Text, parts
from content.studio.palette import INK, OUTLINE, WHITE

from . import motions
from .layout import BOTTOM_ROW, MIDDLE
from .skeleton import FINALE, tap_label

ARROW_INSET = 34  # units from the side of the frame to the middle of an arrow
ARROW_TARGET = (-34, -34, 68, 68)
WORD_HEIGHT = 50
WIDEST_WORD = 182  # what the arrows leave
WORD_MARGIN = 14
WORD_SIZE = 38
LETTER_WIDTH = .6  # ems, roughly: the text field shrinks a word that turns out wider
NO_LIGATURE = "\u200c"  # a child should see every letter by itself


def _hold(clip, frame):
    """Keeps the playhead on that frame even when the engine plays the layer on, as it does after a pause."""
    clip.goto(frame + 1, frame)
    clip.frames = frame + 2


def background(picture):
    """A layer that shows a drawing or a looping clip for as long as the entry lasts."""
    clip = Clip()
    clip.label(1, "1")
    clip.place(picture)
    _hold(clip, 1)
    return clip


def word_layer(word, taps):
    """The word on a label between the arrows. It hops at each of the scene's `taps` taps."""
    clip = Clip()
    label = clip.place(_word_label(word))
    answers = [*map(tap_label, range(1, taps)), FINALE]
    start = 1
    for name, motion in [("1", motions.delayed(motions.POP_IN, 6)), *((name, motions.HOP) for name in answers)]:
        clip.label(start, name)
        motions.play(label, start, motion, MIDDLE[0], BOTTOM_ROW)
        _hold(clip, start + max(motion))
        start = clip.frames
    return clip


def _word_label(word):
    width = min(WIDEST_WORD, round(len(word) * WORD_SIZE * LETTER_WIDTH) + 2 * WORD_MARGIN + 8)
    label = Clip()
    for inset, colour in ((0, INK), (OUTLINE, WHITE)):
        across, up = width / 2 - inset, WORD_HEIGHT / 2 - inset
        label.place(Rect(-across, -up, 2 * across, 2 * up, colour, radius=up))
    box = (WORD_MARGIN - width / 2, -WORD_SIZE - 3, width - 2 * WORD_MARGIN, 2 * WORD_SIZE)
    text = word.replace("fi", f"f{NO_LIGATURE}i")
    label.place(Text(text, box, size=WORD_SIZE, bold=True, color=INK, align="center", valign="middle", shrink=True))
    return label


def arrows():
    """The two buttons that slide to the scene before and the scene after."""
    clip = Clip()
    clip.label(1, "1")
    clip.place(_arrow(-1), "hotspot_prevSceneIPad", x=ARROW_INSET, y=BOTTOM_ROW)
    clip.place(_arrow(1), "hotspot_nextSceneIPad", x=2 * MIDDLE[0] - ARROW_INSET, y=BOTTOM_ROW)
    _hold(clip, 1)
    return clip


def _arrow(side):
    """Having two frames, it stays in sight while it is disarmed."""
    art = parts("scenes/arrow.svg")
    button = Clip(2)
    button.place(Rect(*ARROW_TARGET))
    button.place(art["base"])
    button.place(art["cap"]).key(2, "hold", y=3)
    button.place(art["arrow"], scaleX=side).key(2, "hold", y=3)
    button.label(1, "up")
    button.label(2, "down")
    button.stop(1)
    return button
