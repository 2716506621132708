"""Things that several kinds of scene show: big lettering and confetti."""

import functools
import math

from content.studio import Clip, Text, parts
from content.studio.palette import BLUE, GREEN, INK, ORANGE, OUTLINE, RED, VIOLET, WHITE

BRIGHTS = (RED, BLUE, ORANGE, VIOLET, GREEN)
STICKER_EDGE = 5  # units of white around big lettering, which lift it off any background
LINE_HEIGHT = 1.7  # ems: room for a line of Andika
CONFETTI_FRAMES = 24


def bright(index):
    """Neighbours in a series get different colours."""
    return BRIGHTS[index % len(BRIGHTS)]


def lettering(text, size, colour, align="center"):
    """Big outlined letters or numerals. The origin is halfway up, and at their middle, left or right end."""
    width, height = size * 1.2 * len(text), size * LINE_HEIGHT
    box = ({"left": 0, "center": -width / 2, "right": -width}[align], -height / 2, width, height)
    clip = Clip()
    for edge, reach in ((WHITE, OUTLINE + STICKER_EDGE), (INK, OUTLINE)):
        clip.place(Text(text, box, size=size, bold=True, color=colour, align=align, valign="middle",
                        outlineColor=edge, outlineWidth=reach))
    return clip


@functools.cache
def confetti(count=12):
    """Stars and dots that burst from the origin, sink and dwindle."""
    scraps = list(parts("scenes/confetti.svg").values())
    clip = Clip(CONFETTI_FRAMES)
    for index in range(count):
        angle, reach = math.tau * (index + .5) / count, 135 if index % 2 else 105
        x, y, spin = reach * math.sin(angle), -reach * math.cos(angle), 120 if index % 2 else -120
        scrap = clip.place(scraps[index % len(scraps)], x=x * .45, y=y * .45, scale=0)
        scrap.key(8, "out", x=x, y=y, scale=1, rotation=spin)
        scrap.key(17, "in", y=y + 16, rotation=spin * 1.4)
        scrap.key(CONFETTI_FRAMES, "linear", y=y + 40, scale=0, rotation=spin * 1.8)
    clip.stop(CONFETTI_FRAMES)
    return clip
