"""What lies over a game: the home button, and the hint that follows the back key."""

from content.studio import Clip, Movie, Rect, Svg
from content.studio.palette import CREAM, INK, YELLOW

from .widgets import ICONS, at, card, group, words

TAB_WIDTH, TAB_HEIGHT = 100, 92  # the app scales the tab to a share of the screen, so only its proportions count
OPEN, CLOSED = 6, 11  # frames of the home button
OPEN_SCALE = 1.7
HINT_WIDTH, HINT_HEIGHT = 156.25, 44  # the app centres a hint of exactly this width
HINT_FRAMES = 45


def _tab(colour):
    """Hangs from its top right corner. The house keeps left, as the app pushes the tab a little off the screen."""
    outline = f"M{3 - TAB_WIDTH} 0V{TAB_HEIGHT - 43}q0 40 40 40H0"
    return group(
        Svg(f'<path d="{outline}V0Z" fill="{colour}"/>'
            f'<path d="{outline}" fill="none" stroke="{INK}" stroke-width="6"/>'),
        at(ICONS["house"], -54, 41, scale=2.1),
    )


def home_button_movie():
    button = Clip(CLOSED)
    # A label is reported only when it differs from the last, so the call needs another between its two visits.
    button.label(OPEN, "custom:animationCompleted()")
    button.label(OPEN + 1, "closing")
    button.stop(1)
    button.stop(OPEN)
    button.place(_tab(CREAM), end=1)
    button.place(_tab(YELLOW), start=2, scale=1.15).key(OPEN, "back", scale=OPEN_SCALE).key(CLOSED, "in", scale=1)
    root = Clip()
    root.place(button, "theHomeButtonMc", x=TAB_WIDTH)
    return Movie("assets/homeButtonandroid", root)


def exit_dialog_movie(orientation, y):
    """The hint is slim enough to fit under a scene's word, and between its arrows."""
    notice = group(
        card(0, 0, HINT_WIDTH, HINT_HEIGHT, CREAM, HINT_HEIGHT / 2),
        at(ICONS["house"], 30, HINT_HEIGHT / 2, scale=0.85),
        words("Press again", (46, 1, 98, 26), 14, bold=True),
        words("to leave", (46, 16, 98, 26), 14, bold=True),
    )
    hint = Clip(HINT_FRAMES)
    hint.label(HINT_FRAMES, "custom:animationCompleted()")
    hint.stop(1)
    hint.stop(HINT_FRAMES)
    hint.place(Rect(0, 0, HINT_WIDTH, HINT_HEIGHT))
    hint.place(notice, start=2, y=14).key(6, "back", y=0)
    root = Clip()
    root.place(hint, "theexitOnAndroid", y=y)
    return Movie(f"assets/dialogOnExit{orientation}", root)
