"""The developer's start screen and debug panel, which a family never sees."""

from content.studio import Clip
from content.studio.palette import GREEN, GREY, WHITE, YELLOW, mix

from .widgets import MIDDLE_X, MIDDLE_Y, anchored, caption, card, group, heading, plate, text_button


def start_screen():
    toggle = Clip(2)
    toggle.stop(1)
    for frame, (state, colour) in enumerate((("off", mix(GREY, WHITE, 0.4)), ("on", YELLOW)), 1):
        toggle.place(group(plate(240, 44, colour), caption(f"Content updates: {state}", 240)), start=frame, end=frame)
    screen = Clip(class_name="settingsmc_10")
    screen.place(card(20, 130, 280, 220))
    screen.place(heading("Developer start", (30, 146, 260, 44), 24))
    screen.place(toggle, "showDownloadable", x=MIDDLE_X, y=234, child_input=False)
    screen.place(text_button("Start", 240, GREEN), "butStart", x=MIDDLE_X, y=298, child_input=False)
    return anchored(screen, MIDDLE_X, MIDDLE_Y)


def debug_panel():
    panel = Clip(class_name="debuggerDialog_5")
    panel.place(card(5, 5, 310, 240))
    panel.place(Clip(), "container", x=16, y=16)
    for text, x in (("Clear", 63), ("Restart", 160), ("Show", 257)):
        panel.place(text_button(text, 92), f"but{text}", x=x, y=212)
    return panel
