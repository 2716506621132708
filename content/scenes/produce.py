"""Writes every play mode's movies for both characters, and holds each to the rules."""

from content.studio import Movie
from content.words import CHARACTERS

from . import intros, letters, numbers, rules, shapes, songs


def produce(output):
    for character in CHARACTERS:
        for module in (letters, numbers, shapes, intros, songs):
            for name, role, clip in module.movies(character):
                path = f"assets/{character}_Iphone/{name}"
                rules.check(path, output.movie(Movie(path, clip)), role)
