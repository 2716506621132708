"""The eight songs. Each module is one song's video: `film(video)` stages it, and video.py makes a scene of that."""

from content.studio import art

from .. import layers
from ..rules import Role
from . import alphabet, boat, counting, garden, heart, night, rain, wiggle
from .video import Video

SONGS = {
    "alphabet": ("abc/abc_song", alphabet), "counting": ("123/song", counting), "boat": ("song/songboat", boat),
    "rain": ("song/song4", rain), "wiggle": ("song/song5", wiggle), "garden": ("song/song6", garden),
    "night": ("song/song7", night), "heart": ("song/songheart", heart),
}
# The counting and rain songs play on other modes' backgrounds. The boat and heart songs get none, and bring their own.
BACKGROUNDS = {"abc/abc_songback": "fair", "song/song5back": "theatre", "song/song6back": "garden",
               "song/song7back": "clouds"}


def movies(character):
    for name, (path, module) in SONGS.items():
        video = Video(character, name)
        module.film(video)
        yield path, Role.SONG, video.scene()
    for path, scenery in BACKGROUNDS.items():
        yield path, Role.SUPPORT, layers.background(art(f"songs/back-{scenery}.svg"))
    yield "song/song4notes", Role.SUPPORT, rain.notes(Video(character, "rain"))
