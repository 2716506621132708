"""The settings pop-up: a card of switches that rises from below the screen, and the cog that calls it."""

from content.studio import Clip, Rect, Svg
from content.studio.palette import GREEN, GREY, INK, SKY, WHITE, YELLOW, mix

from .widgets import DIMMED, ICONS, MIDDLE_X, at, card, everywhere, group, heading, icon_button, icon_face, words

OPENING, OPEN, RESTING, CLOSING, CLOSED = 2, 6, 7, 8, 11  # frames
PARKED = 480  # units below its place, where the closed card waits out of sight
CARD_LEFT, CARD_TOP, CARD_WIDTH, CARD_HEIGHT = 10, 76, 300, 344
ROW_WIDTH, ROW_HEIGHT, ROW_PITCH, FIRST_ROW = 272, 48, 54, 166


def _row(icon, colour=WHITE):
    return group(Rect(-ROW_WIDTH / 2, -ROW_HEIGHT / 2, ROW_WIDTH, ROW_HEIGHT, colour, 16), at(ICONS[icon], -111))


def _switch(state, colour):
    """The track and knob, with the state in words for those who cannot tell the colours apart."""
    side = 1 if state == "On" else -1
    return group(
        Svg(f'<g stroke="{INK}" stroke-width="3"><rect x="-33" y="-15" width="66" height="30" rx="15" fill="{colour}"/>'
            f'<circle cx="{18 * side}" r="15" fill="{WHITE}"/></g>'),
        heading(state, (-13 * side - 16, -12, 32, 23), 13),
    )


def _toggle(icon, text):
    toggle = Clip(3)
    toggle.stop(1)
    toggle.place(_row(icon))
    toggle.place(heading(text, (-88, -20, 142, 38), 17, align="left")).key(3, "hold", alpha=0.4)
    off = _switch("Off", mix(GREY, WHITE, 0.4))
    looks = (("on", _switch("On", GREEN), 1), ("off", off, 1), ("disable", off, 0.3))
    for frame, (state, switch, alpha) in enumerate(looks, 1):
        toggle.label(frame, state)
        toggle.place(switch, start=frame, end=frame, x=93, alpha=alpha)
    return toggle


def _name_box():
    box = _row("child")
    box.place(card(-90, -19, 218, 38, mix(SKY, WHITE, 0.7), 12))
    box.place(words("", (-80, -22, 200, 42), 17, align="left", editable=True, shrink=True), "txtBox")
    return box


def _tip():
    """Fills the last row where the US-English switch, which otherwise covers it, is not on offer."""
    tip = _row("bulb", mix(YELLOW, WHITE, 0.55))
    tip.place(words("Tap the house twice to leave a game.", (-88, -23, 170, 44), 13, align="left", wrap=True))
    return tip


def _pieces():
    """What slides together: symbol, instance name, x and y."""
    title = heading("Settings", (CARD_LEFT + 20, CARD_TOP + 12, 200, 42), 24, align="left")
    rows = (
        (0, _name_box(), "theUsersDetails"),
        (1, _toggle("speaker", "Sound"), "theMuteButton"),
        (2, _toggle("note", "Music"), "backroundMusic_obj"),
        (3, _toggle("house", "Home button"), "theHomeButton"),
        (4, _tip(), None),
        (4, _toggle("speech", "US English"), "USLanguageButton"),
    )
    yield group(card(CARD_LEFT, CARD_TOP, CARD_WIDTH, CARD_HEIGHT), title), None, 0, 0
    for row, symbol, name in rows:
        yield symbol, name, MIDDLE_X, FIRST_ROW + row * ROW_PITCH


def settings_popup(cog_y):
    popup = Clip(CLOSED)
    popup.label(OPENING, "openSettings")
    popup.label(OPEN, "custom:settingsOpened()")
    popup.label(RESTING, "opened")
    popup.label(CLOSING, "closeSettings")
    popup.label(CLOSED, "custom:settingsClosed()")
    for frame in (1, OPEN, CLOSED):
        popup.stop(frame)

    popup.place(everywhere(DIMMED), start=OPENING, end=CLOSED - 1)
    for symbol, name, x, y in _pieces():
        piece = popup.place(symbol, name, x=x, y=y + PARKED)
        piece.key(OPEN, "back", y=y).key(RESTING).key(CLOSED, "in", y=y + PARKED)

    # The cog is also what closes the pop-up: it goes to the card's corner, under a cross that lets presses through.
    # At rest its left edge is the card's, which keeps the card centred when the pop-up is fitted.
    corner, home = {"x": 274, "y": CARD_TOP + 34}, {"x": CARD_LEFT + 22, "y": cog_y}
    popup.place(icon_button("gear"), "but_settings", **home).key(OPEN, "hold", **corner).key(CLOSING, "hold", **home)
    popup.place(icon_face("cross", YELLOW), start=OPEN, end=RESTING, input=False, child_input=False, **corner)
    return popup
