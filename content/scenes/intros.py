"""The scene that opens a mode, and the bridge between two songs: the character greets, and a tap sets off."""

from content.studio import parts

from . import motions
from .layout import MIDDLE
from .pieces import confetti
from .rules import Role
from .skeleton import Beat, Scene

EMBLEM_PLACES = ((62, 172), (160, 118), (258, 172))  # an arch over the character, clear of the home button


def intro(character, line, emblems, move="wave"):
    """`emblems` are three symbols, about 90 across, that tell a child what is coming."""
    scene = Scene(character, MIDDLE[0], 414, 1.22, ticklish=False)
    burst = scene.actor(None, *MIDDLE)
    shown = [scene.actor(emblem, *place) for emblem, place in zip(emblems, EMBLEM_PLACES, strict=True)]
    scene.arrival(Beat(move, line, motions=motions.in_turn(shown, motions.delayed(motions.HOP, 10), gap=5)))
    return scene.finale(
        Beat("cheer", "lets_go", "sparkle", motions.in_turn(shown, motions.HOP), {burst: confetti()}),
        exit=Beat("leave", effect="whoosh", motions=motions.in_turn(shown, motions.POP_OUT)))


def movies(character):
    notes = list(parts("scenes/notes.svg").values())
    yield "song/intro", Role.SCENE, intro(character, "intro_songs", notes)
    yield "song/middleintro", Role.SCENE, intro(character, "bridge", notes[::-1], "dance")
