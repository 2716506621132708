"""The root movie. Its frames are the app's states; it is loaded before the first picture, so it stays light."""

import math

from content.sound import effect
from content.studio import Clip, Movie, Rect
from content.studio.palette import SKY, VIOLET, WHITE, mix

from .developer import debug_panel, start_screen
from .menu import VERGE
from .partner import partner_dialog
from .update import check_panel, progress_panel
from .widgets import HEIGHT, ICONS, WIDTH, everywhere, group

FRAME_RATE = 24
DEVELOPER, START, UPDATE, BEFORE_MENU, MENU = 2, 4, 10, 16, 17  # frames
FIRST_MODE = {"us": 20, "qe": 33}
MODE_COUNT = 4
# Each group of mode positions is followed by one more frame that is laid out like them.
PLAY_FRAMES = [first + offset for first in FIRST_MODE.values() for offset in range(MODE_COUNT + 1)]
BURST_FRAMES = 15
BURST_STARS = 8
BAND_STRIPES = 11


def _effects():
    clip = Clip(3)
    clip.stop(1)
    clip.label(2, "button")
    clip.effect(2, effect("click").path)
    clip.goto(3, 1, play=False)
    return clip


def _sparkle():
    """Empty at rest; from its second frame a ring of stars flies out from under the hand, and shrinks away."""
    clip = Clip(BURST_FRAMES, "sparkle_lib_games_21")
    for star in range(BURST_STARS):
        angle = math.tau * star / BURST_STARS
        reach, size = (38, 0.8) if star % 2 else (54, 1.15)
        x, y = math.sin(angle) * reach, -math.cos(angle) * reach
        twinkle = clip.place(ICONS["twinkle"], start=2, end=BURST_FRAMES - 2, x=x / 4, y=y / 4, scale=size / 2)
        twinkle.key(7, "out", x=x, y=y, scale=size).key(BURST_FRAMES - 2, "in", y=y + 8, scale=0.1)
    return clip


def _band():
    """An awning of upright stripes, which look the same however far the band is stretched."""
    stripe = WIDTH / BAND_STRIPES
    pale = [Rect(stripe * index, 0, stripe, HEIGHT, mix(VIOLET, WHITE, 0.62)) for index in range(1, BAND_STRIPES, 2)]
    return group(Rect(0, 0, WIDTH, HEIGHT, mix(VIOLET, WHITE, 0.52)), *pale)


def _label_positions(root):
    root.label(START, "startappiphone")
    root.label(UPDATE, "update")
    root.label(BEFORE_MENU, "preloadmommyMenu1")
    root.label(MENU, "mommyMenu1")
    for language, first in FIRST_MODE.items():
        for mode in range(MODE_COUNT):
            root.label(first + mode, f"playMode{mode + 1}{language}")


def root_movie():
    root = Clip(max(PLAY_FRAMES))
    _label_positions(root)

    def fresh(symbol, name, frames):
        """Fitting builds on a clip's present scale, so each position that fits one gets a new instance."""
        for frame in frames:
            root.place(symbol, name, start=frame, end=frame)

    def sheet(colour=None):
        return group(Rect(0, 0, WIDTH, HEIGHT, colour))

    root.place(everywhere(SKY), end=MENU)
    root.place(_effects(), "effects")
    root.place(sheet(SKY), "mcSplash", end=1)
    fresh(start_screen(), "settingsScreen", [DEVELOPER])
    root.place(Clip(), "ovIndex", start=START, end=UPDATE)
    fresh(check_panel(), "mcCheck", [UPDATE])
    fresh(sheet(VERGE), "mcStagefix", [MENU])
    fresh(group(everywhere(SKY)), "bkgrnd", PLAY_FRAMES)
    root.place(Clip(), "loadswf")
    fresh(_sparkle(), "theSparkleAnimation", PLAY_FRAMES)
    root.place(Clip(), "loader")
    for name in ("leftoverflow", "rightoverflow"):
        root.place(_band(), name)
    root.place(Clip(), "loaderHomebutton")
    fresh(sheet(), "mcStageEvents", [MENU])

    exports = {"progress": progress_panel(), "vantordialogs": partner_dialog(), "debuggerDialog_5": debug_panel()}
    return Movie("assets/main", root, exports=exports, frame_rate=FRAME_RATE)
