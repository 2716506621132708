"""The eight songs: the character sings and dances, and the scene ends with the music."""

from content.cast import perform
from content.props import backdrop
from content.sound import song
from content.studio import Clip, parts

from . import layers
from .layout import MIDDLE
from .rules import Role

PATHS = {
    "alphabet": "abc/abc_song", "counting": "123/song", "boat": "song/songboat", "rain": "song/song4",
    "wiggle": "song/song5", "garden": "song/song6", "night": "song/song7", "heart": "song/songheart",
}
BACKGROUNDS = {
    "abc/abc_songback": "meadow", "song/song5back": "lilac", "song/song6back": "meadow", "song/song7back": "blue",
}
OWN_SCENERY = {"boat": "blue", "heart": "lilac"}  # these two play without a background layer
START = 3  # the frame on which the music begins


def song_scene(character, name):
    sung = song(character, name)
    clip = Clip(START + sung.frames)
    clip.label(1, "1")
    clip.label(START, "stopTimeouts")
    clip.track(START, sung.path, sung.frames)
    if name in OWN_SCENERY:
        clip.place(backdrop(OWN_SCENERY[name]))
    place = {"x": MIDDLE[0], "y": 410, "scale": 1.3}
    clip.place(perform(character, "idle"), end=START - 1, **place)
    clip.place(perform(character, "dance", sung, sung.frames + 1), start=START, **place)
    return clip


def notes():
    clip = Clip()
    for index, note in enumerate(parts("scenes/notes.svg").values()):
        clip.place(note, x=70 + 85 * index, y=150, scale=.6)
    return clip


def movies(character):
    for name, path in PATHS.items():
        yield path, Role.SONG, song_scene(character, name)
    for path, scenery in BACKGROUNDS.items():
        yield path, Role.SUPPORT, layers.background(backdrop(scenery))
    yield "song/song4notes", Role.SUPPORT, layers.background(notes())
