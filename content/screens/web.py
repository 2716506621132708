"""The advert panel, and the frame of the web viewer that lives inside it."""

from content.studio import Clip, Rect
from content.studio.palette import CREAM, GREEN, INK, OUTLINE, TEAL, WHITE

from .widgets import HEIGHT, MIDDLE_X, WIDTH, group, icon_button, text_button

SMALL, LARGE, NO_ADVERT = 1, 2, 3  # frames
BAR_HEIGHT = 54
BANNER_BOX = 104  # units: the height to which the app scales a small picture
BANNER_HEIGHT = 46  # and the height at which the menu has room for it


def _viewer():
    top = HEIGHT - BAR_HEIGHT
    viewer = Clip()
    viewer.place(group(Rect(0, 0, WIDTH, HEIGHT, WHITE)), "bkweb")
    viewer.place(group(Rect(0, 0, WIDTH, BAR_HEIGHT, TEAL), Rect(0, 0, WIDTH, OUTLINE, INK)), "webBorder", y=top)
    for name, icon, x in (("buttonBack", "back", 108), ("buttonForward", "forward", 212)):
        viewer.place(icon_button(icon, CREAM, 88), name, x=x, y=top + (BAR_HEIGHT + OUTLINE) / 2)
    return viewer


def _holder(y=0, scale=1):
    inner, outer = Clip(), Clip()
    inner.place(Clip(), "loaderObj", scale=scale)
    outer.place(inner, "obj", y=y)
    return outer


def web_component(banner_y):
    panel = Clip(NO_ADVERT)
    panel.stop(SMALL)
    large = {"start": LARGE, "end": LARGE}
    # The app lifts the small advert by the height of its picture box, less the holder's own height and one unit.
    # These offsets cancel that, and leave the banner's middle on its row whatever the shape of the screen.
    banner = _holder(BANNER_BOX - BANNER_HEIGHT / 2, BANNER_HEIGHT / BANNER_BOX)
    panel.place(banner, "smallAd", end=LARGE, y=banner_y - BANNER_HEIGHT - 1)
    panel.place(group(Rect(0, 0, WIDTH, HEIGHT, CREAM)), "backgroundAd", **large)
    panel.place(_holder(), "largeAd", end=LARGE)
    border = group(Rect(0, 0, WIDTH, 8, TEAL), Rect(0, HEIGHT - 8, WIDTH, 8, TEAL))
    panel.place(border, "theadBorder", **large)
    panel.place(icon_button("back", WHITE, 72), "back_but", x=56, y=438, **large)
    panel.place(text_button("Find out more", 190, GREEN), "webButton", x=MIDDLE_X + 45, y=438, **large)
    panel.place(_viewer(), "webController")
    return panel
