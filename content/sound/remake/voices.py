"""The two voices, and how each is got to pronounce a text."""

import re
from dataclasses import dataclass

from .samples import run


@dataclass(frozen=True)
class Voice:
    flite: str
    speaking_pitch: float  # Hz
    formant_ratio: float  # above 1, a smaller creature
    transposition: int  # semitones from the written score
    respellings: dict  # words that the synthesiser would get wrong, or that this character says its own way


RESPELLINGS = {"yo-yo": "yoyo", "whee": "wee", "whoa": "woe"}

VOICES = {
    "wobbet": Voice("slt", 200, 1.0, 0, RESPELLINGS),
    "tazzle": Voice("rms", 125, 1.1, -10, RESPELLINGS | {"z": "zed", "zebra": "zebbra"}),
}


def respell(voice, text):
    # A comma keeps a letter's name apart from the next word, and the letter A is not the article.
    text = re.sub(r"\b([A-Z]) is for", r"\1, is for", text)
    text = re.sub(r"\bA(?=[.,])", "Eigh", text)
    return re.sub(r"[\w'-]+", lambda word: voice.respellings.get(word[0].lower(), word[0]), text)


def synthesise(voice, text, path):
    """Writes the plain synthesised speech."""
    run("flite", "-voice", voice.flite, "-t", respell(voice, text), "-o", path)
