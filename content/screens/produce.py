"""Writes the interface movies."""

from .logo import logo_movie
from .menu import menu_movie
from .overlays import exit_dialog_movie, home_button_movie
from .root import root_movie


def movies():
    return [
        root_movie(), logo_movie(), menu_movie(), home_button_movie(),
        exit_dialog_movie("portrait", 432), exit_dialog_movie("landscape", 272),
    ]


def produce(output):
    for movie in movies():
        output.movie(movie)
