"""Speaks a line."""

from .samples import praat, read
from .voices import synthesise

TRIM = "silence 1 0.005 0.15% reverse silence 1 0.005 0.15% fade 0.02 reverse fade 0.005"


def speak(voice, text, scratch):
    synthesise(voice, text, scratch / "plain.wav")
    praat("speak.praat", scratch / "plain.wav", scratch / "spoken.wav", voice.formant_ratio, voice.speaking_pitch)
    return read(scratch / "spoken.wav", f"highpass 80 {TRIM}")
