"""The things that scenes show: the letters' objects, the counted things, the shapes, and the backdrops."""

from functools import cache

from .backdrops import backdrop
from .counted import COUNTED_ACTS
from .letters import LETTER_ACTS
from .rig import Prop, make_prop
from .shapes import SHAPE_ACTS

__all__ = ["Prop", "backdrop", "counted_prop", "letter_prop", "shape_prop"]

COUNTED_SCALE = 0.4  # counted things are drawn as large as the letters' objects


@cache
def letter_prop(word):
    """The object of a word of LETTERS, about 170 units square. Its act reaches up to 60 further."""
    return make_prop(f"letters/{word}.svg", LETTER_ACTS[word])


@cache
def counted_prop(thing):
    """A thing of NUMBERS, about 64 units square."""
    return make_prop(f"numbers/{thing}.svg", COUNTED_ACTS[thing], COUNTED_SCALE)


@cache
def shape_prop(shape):
    """A shape of SHAPES, about 190 units square. Its outline has its full weight when it is shown a fifth larger."""
    return make_prop(f"shapes/{shape}.svg", SHAPE_ACTS[shape])
