"""The shapes mode: a shape appears, is named, and comes alive when tapped."""

from content.props import backdrop
from content.studio import Svg
from content.studio.palette import INK, OUTLINE
from content.words import SHAPES

from . import layers, motions
from .intros import intro
from .pieces import bright, confetti
from .rules import Role
from .skeleton import Beat, Scene

OUTLINES = {
    "diamond": "M0-85 62 0 0 85-62 0Z",
    "boat": "M-80 30H80L52 75H-52ZM-6 20V-80L-66 20ZM6 20V-60L58 20Z",
    "circle": "M-78 0A78 78 0 0 0 78 0 78 78 0 0 0-78 0Z",
    "moon": "M20-78A80 80 0 1 0 70 40 70 70 0 0 1 20-78Z",
    "star": "M0-82 24-28 82-22 38 17 51 75 0 45-51 75-38 17-82-22-24-28Z",
    "house": "M0-82 82-8H60V78H-60V-8H-82Z",
    "heart": "M0 76C-130-10-50-118 0-42 50-118 130-10 0 76Z",
}
BACKGROUNDS = {"intro": "meadow", "diamond": "lilac", "boat": "blue", "moon": "blue", "star": "blue"}
TAPS = 2


def drawing(shape, scale=1):
    return Svg(f'<path d="{OUTLINES[shape]}" transform="scale({scale})" fill="{bright(SHAPES.index(shape))}" '
               f'stroke="{INK}" stroke-width="{OUTLINE / scale}" stroke-linejoin="round"/>')


def shape_scene(character, shape):
    scene = Scene(character, 60, 408, .72)
    thing = scene.actor(drawing(shape), 180, 220)
    burst = scene.actor(None, 180, 220)
    scene.arrival(Beat("point", f"shape_{shape}"))
    scene.tap(Beat("giggle", f"alive_{shape}", "sparkle", {thing: motions.WOBBLE}))
    return scene.finale(Beat("cheer", "praise_1", "cheer", {thing: motions.HOP}, {burst: confetti()}))


def movies(character):
    emblems = [drawing(shape, .5) for shape in ("circle", "star", "heart")]
    yield "shape/intro", Role.SCENE, intro(character, "intro_shapes", emblems)
    yield "shape/introtext", Role.SUPPORT, layers.word_layer("shapes", 1)
    for name, scenery in BACKGROUNDS.items():
        yield f"shape/{name}back", Role.SUPPORT, layers.background(backdrop(scenery))
    for shape in SHAPES:
        yield f"shape/{shape}", Role.SCENE, shape_scene(character, shape)
        yield f"shape/{shape}text", Role.SUPPORT, layers.word_layer(shape, TAPS)
