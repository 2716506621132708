"""The two voices, and how each is got to pronounce a text."""

import re
import wave
from dataclasses import dataclass

import numpy as np

from . import neural
from .samples import RATE

# Both voices have most of their power lower than a phone's speaker can play. These sox effects move it up.
CLARITY = "gain -6 highpass 80 bass -4 350 equalizer 2500 1o 3"


@dataclass(frozen=True)
class Voice:
    model: str  # the voice's path in the model repository, without ".onnx"
    pitch_shift: float  # semitones above the voice's own speaking pitch
    formant_ratio: float  # above 1, a smaller creature
    transposition: int  # semitones from the written score
    respellings: dict  # words that the synthesiser would get wrong, or that this character says its own way
    # Lines that the voice would rush: for each, what it is given to say and how many times slower. Read as a word
    # repeated, the giggle came out at six syllables a second.
    slower: dict = None


RESPELLINGS = {"yo-yo": "yo yo"}

VOICES = {
    "wobbet": Voice("en/en_US/ljspeech/medium/en_US-ljspeech-medium", 2, 1.0, 0, RESPELLINGS | {"z": "zee"},
                    {"Hee hee hee hee hee!": ("Hee, hee, hee, hee, hee!", 1.3)}),
    "tazzle": Voice("en/en_GB/cori/high/en_GB-cori-high", 1, 1.0, 0, RESPELLINGS | {"z": "zed"},
                    {"Hee hee hee hee hee!": ("Hee hee hee hee hee!", 1.6)}),
}


def respell(voice, text):
    # A comma keeps a letter's name apart from the next word, and the letter A is not the article. Written as phonemes,
    # the letter would lose the pauses after it.
    text = re.sub(r"\b([A-Z]) is for", r"\1, is for", text)
    text = re.sub(r"\bA(?=[.,]|$)", "Eigh", text)
    return re.sub(r"[\w'-]+", lambda word: voice.respellings.get(word[0].lower(), word[0]), text)


def synthesise(voice, text, path, length_scale=1.0, retime=None, sung=False, linked=False, take=0, careful=False):
    """Writes the synthesised speech, and returns its phones, the first and last of them pauses. With retime, the
    speech keeps the timing that it gives (see neural.synthesise)."""
    samples, phones, rate = neural.synthesise(voice.model, respell(voice, text), length_scale, retime, sung, linked,
                                             take, careful)
    if rate != RATE:
        raise ValueError(f"{voice.model} speaks at {rate} Hz")
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(rate)
        file.writeframes((np.clip(samples, -1, 1) * 32767).astype(np.int16).tobytes())
    return phones


def syllables(voice, text):
    return neural.syllables(voice.model, respell(voice, text))
