"""The parental gate: three number words to read, and a pad to type them on."""

from content.studio import Clip, Rect
from content.studio.palette import CREAM, INK, SKY, VIOLET, WHITE, YELLOW, mix

from .widgets import DIMMED, ICONS, MIDDLE_X, caption, card, everywhere, group, heading, icon_face, plate, words

KEY_WIDTH, KEY_HEIGHT, KEY_GAP = 78, 50, 7
FIRST_ROW = 247
PAD = ("123", "456", "789", " 0 ")
ALTERNATIVE = 3  # the frame of the second look


def _pad(clip):
    for row, digits in enumerate(PAD):
        for column, digit in enumerate(digits, -1):
            if digit != " ":
                key = group(plate(KEY_WIDTH, KEY_HEIGHT, WHITE, 16), caption(digit, KEY_WIDTH, KEY_HEIGHT, 26))
                clip.place(key, f"btn{digit}", x=MIDDLE_X + column * (KEY_WIDTH + KEY_GAP),
                           y=FIRST_ROW + row * (KEY_HEIGHT + KEY_GAP), child_input=False)


def gate():
    clip = Clip(ALTERNATIVE)
    clip.stop(1)
    clip.place(everywhere(DIMMED))
    clip.place(card(18, 22, 284, 436, CREAM), end=ALTERNATIVE - 1)
    clip.place(card(18, 22, 284, 436, mix(SKY, WHITE, 0.5)), start=ALTERNATIVE)
    clip.place(ICONS["lock"], x=50, y=55)
    clip.place(heading("For grown-ups", (70, 34, 168, 42), 21, align="left"))
    clip.place(words("To go on, tap these numbers:", (30, 84, 260, 28), 15))
    clip.place(heading("", (32, 112, 256, 42), 21, color=mix(VIOLET, INK, 0.35)), "numTxt")
    clip.place(Rect(100, 162, 120, 48, mix(YELLOW, WHITE, 0.45), 16))
    clip.place(heading("", (100, 160, 120, 50), 30), "txtEntry")
    _pad(clip)
    clip.place(icon_face("cross", YELLOW), "btnClose", x=268, y=56, child_input=False)
    return clip
