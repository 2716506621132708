"""The small library that movies are written in. docs/movie-format.md describes what it produces."""

from .clip import Clip, Placement
from .errors import ContentError
from .movie import Movie
from .output import Output
from .symbols import Borrowed, Rect, Svg, Symbol, Text, art, parts

__all__ = [
    "Borrowed", "Clip", "ContentError", "Movie", "Output", "Placement", "Rect", "Svg", "Symbol", "Text", "art", "parts",
]
