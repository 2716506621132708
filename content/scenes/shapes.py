"""The shapes mode: a crayon draws a shape, the character names it, and a tap brings it alive."""

from content.props import backdrop, shape_prop
from content.studio import Clip, parts
from content.words import SHAPES

from . import layers, motions, tracing
from .intros import intro
from .letters import CHARACTER_PLACE
from .pieces import confetti
from .rules import Role
from .skeleton import PRAISES, Beat, Scene

BACKGROUNDS = {"introback": "blocks", "diamondback": "morning", "boatback": "bay", "moonback": "moonlit",
               "starback": "twilight"}
TAPS = 3

SHAPE_PLACE = (180, 228)
BOAT_PLACE = (184, 190)  # out at sea, clear of the character on the beach
SHAPE_SCALE = 1.2
VOYAGE = {
    0: motions.HOME, 5: motions.Step(x=-12, rotation=2), 16: motions.Step(x=70, y=-4, rotation=-5, ease="in"),
    24: motions.Step(x=190, y=3, rotation=2, ease="linear"), 32: motions.Step(x=320, rotation=-3, ease="linear"),
}


def shape_scene(character, index, shape):
    """A child who taps through the arrival still sees the outline drawn and hears its name, at the second tap."""
    prop, file = shape_prop(shape), f"shapes/{shape}.svg"
    place = BOAT_PLACE if shape == "boat" else SHAPE_PLACE
    scene = Scene(character, *CHARACTER_PLACE)
    thing = scene.actor(prop.rest, *place, SHAPE_SCALE)
    burst = scene.actor(None, *place)

    lesson = f"shape_{shape}"
    scene.arrival(Beat("point", lesson, motions={thing: motions.delayed(motions.SWELL, 14)}),
                  entrance=Beat(effect="xylophone", acts={thing: tracing.drawn(file, prop.rest)}))
    scene.tap(Beat("bounce", f"alive_{shape}", acts={thing: prop.act}))
    scene.tap(Beat("point", lesson, acts={thing: tracing.retraced(file, prop.rest)}),
              Beat("giggle", "giggle", acts={thing: prop.act}))
    farewell = Beat("wave", "bye", "toot", acts={thing: _sailing_off(prop.rest)}) if shape == "boat" else None
    return scene.finale(Beat("cheer", f"praise_{1 + index % PRAISES}", "cheer", {thing: motions.HOP},
                             {burst: confetti()}), exit=farewell)


def _sailing_off(boat):
    """A clip of its own, because the engine sends the ended scene back to "exit" to slide it away.

    Keys on the scene's timeline would then put the boat back; a clip that has played out stays as it is.
    """
    clip = Clip(max(VOYAGE) + 2)
    motions.play(clip.place(boat, end=clip.frames - 1), 1, VOYAGE)  # gone, or the slide would bring it into view
    clip.stop(clip.frames)
    return clip


def movies(character):
    yield "shape/intro", Role.SCENE, intro(character, "intro_shapes", parts("shapes/emblems.svg").values())
    yield "shape/introtext", Role.SUPPORT, layers.word_layer("shapes", 1)
    for name, scenery in BACKGROUNDS.items():
        yield f"shape/{name}", Role.SUPPORT, layers.background(backdrop(scenery))
    for index, shape in enumerate(SHAPES):
        yield f"shape/{shape}", Role.SCENE, shape_scene(character, index, shape)
        yield f"shape/{shape}text", Role.SUPPORT, layers.word_layer(shape, TAPS)
