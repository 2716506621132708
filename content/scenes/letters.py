"""The letters mode: for each letter a scene and a word layer, and the backgrounds that they share."""

from content.props import backdrop, letter_prop
from content.words import LETTERS

from . import layers, motions
from .intros import intro
from .pieces import bright, confetti, lettering
from .rules import Role
from .skeleton import PRAISES, Beat, Scene

BACKGROUNDS = {"Aback": "meadow", "Bback": "lilac", "Fback": "undersea", "Nback": "blue", "Jback": "deepsea"}
TAPS = 3

CHARACTER_PLACE = (66, 412, .68)
PROP_PLACE = (205, 300, .93)
SKY_PLACES = {"sun": (208, 248, .8)}  # clear of the horizon
LETTER_SIZE = 124
LETTERS_MEET = (159, 115)  # the capital ends here and the small letter begins
LETTER_GAP = 5


def letter_scene(character, index, letter, word):
    """A child who taps through the arrival still hears the whole lesson, at the second tap."""
    prop = letter_prop(word)
    scene = Scene(character, *CHARACTER_PLACE)
    x, y = LETTERS_MEET
    capital = scene.actor(lettering(letter, LETTER_SIZE, bright(index), "right"), x - LETTER_GAP, y)
    small = scene.actor(lettering(letter.lower(), LETTER_SIZE, bright(index), "left"), x + LETTER_GAP, y)
    thing = scene.actor(prop.rest, *SKY_PLACES.get(word, PROP_PLACE))
    burst = scene.actor(None, thing.x, thing.y)

    lesson = f"letter_{letter}"
    hops = motions.in_turn([capital, small], motions.HOP, gap=7)
    scene.arrival(Beat("point", lesson, motions={**hops, thing: motions.delayed(motions.SWELL, 19)}))
    room = dict.fromkeys([capital, small], motions.making_room(prop.act.frames))
    scene.tap(Beat("giggle", f"word_{word}", motions=room, acts={thing: prop.act}))
    scene.tap(Beat("point", lesson, motions=room, acts={thing: prop.act}))
    return scene.finale(Beat("cheer", f"praise_{1 + index % PRAISES}", "cheer", {**hops, thing: motions.SWELL},
                             {burst: confetti()}))


def movies(character):
    emblems = [lettering(letter, 104, bright(index)) for index, letter in enumerate("ABC")]
    yield "abc/intro", Role.SCENE, intro(character, "intro_letters", emblems)
    yield "abc/slide", Role.SUPPORT, layers.arrows()
    for name, scenery in BACKGROUNDS.items():
        yield f"abc/{name}", Role.SUPPORT, layers.background(backdrop(scenery))
    for index, (letter, word) in enumerate(LETTERS.items()):
        yield f"abc/{letter}", Role.SCENE, letter_scene(character, index, letter, word)
        yield f"abc/{letter}text", Role.SUPPORT, layers.word_layer(word, TAPS)
