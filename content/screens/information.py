"""The parents' panel: the play tip, three tabs of web pages, and the terms screen."""

from content.studio import Clip, Rect
from content.studio.palette import CREAM, GREEN, INK, OUTLINE, SKY, WHITE, YELLOW, mix

from .widgets import (
    DIMMED, ICONS, MIDDLE_X, anchored, at, card, everywhere, field_button, group, heading, text_button, words,
)

TIP, FIRST_TAB, LAST_TAB, TERMS, PRIVACY = 2, 3, 5, 6, 7  # frames; the page on frame n lies in "scroller_" n - 2
PAGE_LEFT, PAGE_WIDTH, PAGE_MARGIN = 16, 288, 8
CORNER = 24
BOTTOM_ROW = 441
LINK_ROW = 352
LINK = mix(SKY, WHITE, 0.4)
THIRDS = (63, 160, 257)  # the centres of three buttons in a row
THIRD = 94


def _folder():
    """A card with its title on a tab, which leaves the corner to the info button on a screen of any shape."""
    boxes = ((5, 4, 252, 110), (5, 58, 310, 418))
    return group(*(Rect(x + inset, y + inset, width - 2 * inset, height - 2 * inset, colour, CORNER - inset)
                   for inset, colour in ((0, INK), (OUTLINE, CREAM)) for x, y, width, height in boxes))


def _page(panel, frame, top, bottom):
    """A white sheet, and the rectangle on it over which the app lays the web view."""
    panel.place(Rect(PAGE_LEFT, top, PAGE_WIDTH, bottom - top, WHITE, 16), start=frame, end=frame)
    window = Rect(0, 0, PAGE_WIDTH - PAGE_MARGIN, bottom - top - 2 * PAGE_MARGIN)
    scroller = Clip()
    scroller.place(group(window), "theMask")
    panel.place(scroller, f"scroller_{frame - 2}", start=frame, end=frame, x=PAGE_LEFT + PAGE_MARGIN / 2,
                y=top + PAGE_MARGIN)


def _tip(panel):
    during = {"start": TIP, "end": TIP}
    panel.place(group(card(20, 100, 280, 270), at(ICONS["bulb"], MIDDLE_X, 142, scale=1.8)), **during)
    panel.place(words("", (38, 172, 244, 128), 15, html=True, wrap=True, shrink=True), "txt", **during)
    panel.place(field_button(130, YELLOW), "learnMore", x=101, y=332, **during)
    panel.place(field_button(110), "closeDialog", x=229, y=332, **during)


def _tabs(panel):
    during = {"start": FIRST_TAB, "end": LAST_TAB}
    for frame in range(FIRST_TAB, LAST_TAB + 1):
        _page(panel, frame, 113, 413)
    # These go with the third tab, which an edition may hide. It needs no backing here, so they hold no art.
    panel.place(Clip(), "privacybg", **during)
    panel.place(Clip(), "legalbg", **during)
    for frame in range(FIRST_TAB, LAST_TAB + 1):
        for number, x in enumerate(THIRDS, 1):
            colour = YELLOW if frame - 2 == number else WHITE
            panel.place(field_button(THIRD, colour, 40, 16), f"tab{number}", start=frame, end=frame, x=x, y=87)
    panel.place(field_button(140, GREEN), "theCloseButton", x=MIDDLE_X, y=BOTTOM_ROW, **during)


def _terms(panel):
    """The terms, and after them the privacy notice. Both can be accepted from where the parent is."""
    during = {"start": TERMS, "end": PRIVACY}
    for frame in (TERMS, PRIVACY):
        _page(panel, frame, 69, 326)
    panel.place(text_button("Terms online", THIRD, LINK, 40, 12), "linktolicence", x=THIRDS[0], y=LINK_ROW, **during)
    panel.place(text_button("Privacy online", THIRD, LINK, 40, 12), "linktoprivacy", x=THIRDS[1], y=LINK_ROW, **during)
    # On the terms screen the close button leads on to the privacy notice, so it says that instead.
    for frame, close in ((TERMS, text_button("Next page", THIRD, WHITE, 40, 12)),
                         (PRIVACY, field_button(THIRD, WHITE, 40, 12))):
        panel.place(close, "theCloseButton", start=frame, end=frame, x=THIRDS[2], y=LINK_ROW)
    instruction = words("", (24, 373, 272, 44), 13, html=True, wrap=True, shrink=True)
    panel.place(instruction, "theLicenceInstruction", **during)
    panel.place(field_button(116), "mcDecline", x=78, y=BOTTOM_ROW, **during)
    panel.place(field_button(156, GREEN), "mcAccept", x=222, y=BOTTOM_ROW, **during)


def information_panel():
    panel = Clip(PRIVACY)
    panel.stop(1)
    # The panel is fitted while it is closed, and then lowered by half the spare height: so it starts from the top.
    panel.place(anchored(Clip(), MIDDLE_X, 0), end=1)
    panel.place(everywhere(DIMMED), start=TIP)
    _tip(panel)
    panel.place(_folder(), start=FIRST_TAB)
    panel.place(heading("", (24, 11, 222, 42), 24, align="left"), "theTextBox", start=FIRST_TAB)
    _tabs(panel)
    _terms(panel)
    # Pressed from left to right along the title, these three switch to the test server and back.
    for number in (1, 2, 3):
        panel.place(group(Rect(0, 0, 76, 42)), f"item{number}", start=FIRST_TAB, x=82 * number - 66, y=11)
    return panel
