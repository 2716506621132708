"""The pieces that the screens share: plates, lettering, buttons, and the means to steer how a clip is fitted."""

from content.studio import Clip, Rect, Svg, Text, parts
from content.studio.palette import CREAM, INK, OUTLINE, WHITE, mix

WIDTH, HEIGHT = 320, 480  # the design space
MIDDLE_X, MIDDLE_Y = WIDTH / 2, HEIGHT / 2
FAR = 4000  # units: beyond the edge of any screen, at any scale in use
SPECK = 0.01  # units: the size of a mark that only counts for bounds
TOUCH = 44  # units: the height of a parent's button
LIP = 4  # units: the darker edge that makes a button look raised
DIMMED = INK + "a6"

ICONS = parts("screens/icons.svg")


def group(*symbols):
    """A clip of these symbols, bottom first."""
    clip = Clip()
    for symbol in symbols:
        clip.place(symbol)
    return clip


def at(symbol, x=0, y=0, **pose):
    """A clip that holds the symbol with its origin, or a drawing's pivot, at that point."""
    clip = Clip()
    clip.place(symbol, x=x, y=y, **pose)
    return clip


def everywhere(colour):
    """Covers the whole screen, whatever its shape, and takes the presses meant for what lies beneath."""
    return Rect(-FAR, -FAR, 2 * FAR, 2 * FAR, colour)


def anchored(clip, x, y, reach_x=FAR * 2, reach_y=FAR * 2):
    """Centres the clip's bounds on (x, y), with two unseen marks that must lie outside all that it draws.

    Fitting keeps the centre of a clip's bounds at the same share of the screen. Clips with one anchor therefore move
    as one, and clips with close anchors drift apart only a little on a long or a wide screen.
    """
    for side in (-1, 1):
        clip.place(Rect(x + side * reach_x, y + side * reach_y, SPECK, SPECK))
    return clip


def words(text, box, size=16, **style):
    """Lettering in the middle of its box, unless the style says otherwise."""
    return Text(text, box, **{"size": size, "color": INK, "align": "center", "valign": "middle", **style})


def heading(text, box, size=22, **style):
    return words(text, box, size, **{"bold": True, "shrink": True, **style})


def card(x, y, width, height, colour=CREAM, radius=24):
    """An outlined panel. It is made of rectangles, which cost no raster however large they are."""
    inside = (x + OUTLINE, y + OUTLINE, width - 2 * OUTLINE, height - 2 * OUTLINE)
    return group(Rect(x, y, width, height, INK, radius), Rect(*inside, colour, radius - OUTLINE))


def plate(width, height, colour, radius=None):
    """The raised face of a button, centred on the origin. Without a radius its ends are round."""
    def layer(inset, lip, fill):
        corner = (radius or height / 2) - inset
        return (f'<rect x="{inset - width / 2:g}" y="{inset - height / 2:g}" width="{width - 2 * inset:g}" '
                f'height="{height - 2 * inset - lip:g}" rx="{corner:g}" fill="{fill}"/>')

    return Svg(layer(0, 0, INK) + layer(OUTLINE, 0, mix(colour, INK, 0.22)) + layer(OUTLINE, LIP, colour))


def caption(text, width, height=TOUCH, size=17, **style):
    """Lettering for the face of a plate of that size."""
    return heading(text, (8 - width / 2, -height / 2, width - 16, height - LIP), size, **style)


def button(face, text_box=None):
    """A push button that sinks while it is pressed. The app writes the caption of one that has a `text_box`."""
    clip = Clip(3)
    for frame, state in enumerate(("up", "down", "disable"), 1):
        clip.label(frame, state)
    clip.stop(1)
    pieces = [clip.place(face)] + ([clip.place(text_box, "theTextBox")] if text_box else [])
    for piece in pieces:
        piece.key(2, "hold", y=2, scale=0.95).key(3, "hold", y=0, scale=1, alpha=0.3)
    return clip


def text_button(text, width, colour=WHITE, height=TOUCH, size=17):
    return button(group(plate(width, height, colour), caption(text, width, height, size)))


def field_button(width, colour=WHITE, height=TOUCH, size=17):
    """A button whose caption comes from the information file."""
    return button(plate(width, height, colour), caption("", width, height, size, html=True))


def icon_face(icon, colour=CREAM, width=TOUCH):
    return group(plate(width, TOUCH, colour), at(ICONS[icon], y=-LIP / 2, scale=0.92))


def icon_button(icon, colour=CREAM, width=TOUCH):
    return button(icon_face(icon, colour, width))
