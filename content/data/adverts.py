"""The advert list and its pictures. The adverts show the app's own play modes."""

from content.screens.modes import MODES, PICTURES
from content.studio import art
from content.studio.palette import CREAM, INK, WHITE, mix

from .information import SITE
from .markup import document, element, fields

PACKAGED_FOLDER = "assets/webupdates/adverts"
SCREEN_SIZES = (1, 2)  # small and large screens; a drawing serves both


def _embedded(drawing, transform):
    """A drawing as a group inside another, keeping the attributes that its own root hands down."""
    group = drawing.data.decode().strip().replace("<svg ", "<g ", 1).removesuffix("</svg>")
    return f'<g transform="{transform}">{group}</g></g>'


def _picture(mode, x, y, scale):
    drawing = PICTURES[mode]
    return _embedded(drawing, f"translate({x} {y}) scale({scale}) translate({-drawing.home[0]} {-drawing.home[1]})")


def _wordmark(x, y, scale):
    return _embedded(art("screens/wordmark.svg"), f"translate({x} {y}) scale({scale})")


def _svg(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">{body}</svg>'


def _banner(mode, colour):
    return _svg(390, 104, (
        f'<rect width="390" height="104" rx="34" fill="{INK}"/>'
        f'<rect x="6" y="6" width="378" height="92" rx="28" fill="{mix(colour, WHITE, 0.8)}"/>'
        f"{_picture(mode, 84, 53, 1.05)}{_wordmark(160, 31, 0.63)}"
    ))


def _poster(mode, colour):
    return _svg(320, 480, (
        f'<rect width="320" height="480" fill="{CREAM}"/>'
        f'<circle cx="160" cy="268" r="128" fill="{mix(colour, WHITE, 0.7)}"/>'
        f"{_picture(mode, 160, 268, 2)}{_wordmark(32, 62, 0.78)}"
    ))


def advert_pictures(folder=PACKAGED_FOLDER):
    """The pictures that `advert_list` names for that folder: path to SVG text."""
    return {
        f"{folder}/{mode}_{size}.svg": draw(mode, colour)
        for mode, colour in MODES.items() for size, draw in (("small", _banner), ("large", _poster))
    }


def advert_list(version=1, site=SITE, folder=PACKAGED_FOLDER, modes=tuple(MODES), format_version=2):
    """The list's text. Up to version 1 the pictures are packaged; after it, `folder` lies below the server's base."""
    def advert(mode):
        pictures = {"thumbImage": f"{folder}/{mode}_small.svg", "largeImage": f"{folder}/{mode}_large.svg"}
        sizes = [element("imageSize", fields(**pictures), size=size) for size in SCREEN_SIZES]
        return element("ad", fields(link=f"{site}/help") + sizes, id=mode if version > 1 else f"init_{mode}")

    return document(element("ads", [advert(mode) for mode in modes], version=version, xmlFormatVersion=format_version))
