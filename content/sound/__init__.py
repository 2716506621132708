"""Spoken lines, songs and effects as the scenes see them: an asset path, and timings in frames.

The recordings and their index are committed, so nothing here needs a synthesiser. README.md says how to remake them.
"""

import json
from dataclasses import dataclass
from functools import cache
from pathlib import Path

from content.studio import ContentError

FRAME_RATE = 15
RECORDINGS = Path(__file__).parent / "recordings"
INDEX = RECORDINGS / "index.json"


@dataclass(frozen=True)
class Sound:
    path: str
    frames: int


@dataclass(frozen=True)
class Line(Sound):
    text: str
    loudness: tuple  # of the voice alone, for each frame: 0 (mouth shut) to 3 (wide open)


@dataclass(frozen=True)
class Song(Line):
    beat: float  # frames for each beat
    first_beat: int  # offset of the first beat of the introduction
    syllables: list  # (offset, text)
    lines: list  # (start offset, end offset, text)


@cache
def index():
    """The timings of every recording, by its name: its path under RECORDINGS without ".mp3"."""
    return json.loads(INDEX.read_text())


def recording(name):
    return RECORDINGS / f"{name}.mp3"


def asset_path(name):
    return f"assets/sound/{name}.mp3"


def line(character, key):
    return Line(**_members(f"{character}/lines/{key}"))


def song(character, name):
    return Song(**_members(f"{character}/songs/{name}"))


def effect(name):
    return Sound(**_members(f"effects/{name}"))


def _members(name):
    if name not in index():
        raise ContentError(f"{name}: there is no such recording")
    readers = {"loudness": lambda digits: tuple(map(int, digits)), "syllables": _rows, "lines": _rows}
    members = {key: readers[key](value) if key in readers else value for key, value in index()[name].items()}
    return {"path": asset_path(name), **members}


def _rows(lists):
    return [tuple(row) for row in lists]
