"""The two voices, and how each is got to pronounce a text."""

import re
from dataclasses import dataclass
from typing import NamedTuple

from .samples import run

# Both voices have most of their power lower than a phone's speaker can play. These sox effects move it up.
CLARITY = "gain -6 highpass 80 bass -4 350 equalizer 2500 1o 3"


@dataclass(frozen=True)
class Voice:
    flite: str
    speaking_pitch: float  # Hz
    formant_ratio: float  # above 1, a smaller creature
    transposition: int  # semitones from the written score
    respellings: dict  # words that the synthesiser would get wrong, or that this character says its own way


class Phone(NamedTuple):
    name: str
    start: float  # s
    end: float


RESPELLINGS = {"yo-yo": "yo yo", "whee": "wee", "whoa": "woe"}

VOICES = {
    "wobbet": Voice("slt", 200, 1.0, 0, RESPELLINGS),
    "tazzle": Voice("rms", 125, 1.1, -10, RESPELLINGS | {"z": "zed", "zebra": "zebbra"}),
}


def respell(voice, text):
    # A comma keeps a letter's name apart from the next word, and the letter A is not the article.
    text = re.sub(r"\b([A-Z]) is for", r"\1, is for", text)
    text = re.sub(r"\bA(?=[.,]|$)", "Eigh", text)
    return re.sub(r"[\w'-]+", lambda word: voice.respellings.get(word[0].lower(), word[0]), text)


def synthesise(voice, text, path, **settings):
    """Writes the plain synthesised speech, and returns its phones."""
    options = [word for name, value in settings.items() for word in ("--setf", f"{name}={value}")]
    listed = run("flite", "-voice", voice.flite, *options, "-psdur", "-t", respell(voice, text), "-o", path)
    names, ends = zip(*(phone.split(":") for phone in listed.decode().split()))
    times = [0, *map(float, ends)]
    return [Phone(*phone) for phone in zip(names, times, times[1:])]
