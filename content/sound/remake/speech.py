"""Speaks a line. The synthesiser only knows how to read aloud, so short cries are given a tune by hand."""

from .phrase import Tone, sing_phrase
from .samples import RATE, count, factor, peak, praat, read, shape
from .voices import CLARITY, synthesise

SILENCE = -50  # dB below the peak
EDGE = 0.02  # s of silence kept at each end, and faded
PACE = 1.1  # times slower than the synthesiser's own
EXCITEMENT = 1  # semitones higher that an exclamation is spoken

# For each syllable: its length in seconds, and the keys that it slides through, as written for a song.
CRIES = {
    "Whee!": ((0.85, 60, 66, 68, 67, 63),),
    "Whoa!": ((0.8, 57, 63, 64, 60, 56),),
    "Ooh, so dizzy!": ((0.6, 60, 65, 59, 63, 58), (0.3, 61, 59), (0.25, 63, 65), (0.4, 61, 56)),
    "Hooray!": ((0.22, 58, 59), (0.6, 62, 66, 65, 60)),
    "Well done!": ((0.32, 60, 61), (0.5, 64, 65, 59, 56)),
    "You did it!": ((0.22, 58, 59), (0.22, 63, 65), (0.28, 60, 56)),
    "Let's go!": ((0.36, 60, 61), (0.48, 63, 65, 61, 57)),
    "Bye bye!": ((0.38, 62, 64, 64), (0.52, 61, 61, 60)),
    "Hi there!": ((0.36, 61, 64, 65), (0.46, 61, 60, 60)),
    "Wanna play?": ((0.18, 58, 59), (0.26, 58, 58), (0.46, 57, 59, 65)),
}

def tone(voice, start, seconds, keys):
    return Tone(start, start + seconds, tuple(key + voice.transposition for key in keys))


def cry(voice, text, scratch):
    tones, start = [], 0
    for seconds, *keys in CRIES[text]:
        tones.append(tone(voice, start, seconds, keys))
        start += seconds
    return sing_phrase(voice, text, tones, scratch)[1]


def read_aloud(voice, text, scratch):
    synthesise(voice, text, scratch / "plain.wav", PACE)
    shift = voice.pitch_shift + (EXCITEMENT if text.endswith("!") else 0)
    praat("speak.praat", scratch / "plain.wav", scratch / "spoken.wav", voice.formant_ratio, shift)
    return read(scratch / "spoken.wav", CLARITY)


def trim(samples):
    floor = factor(peak(samples) + SILENCE)
    sounding = [position for position, sample in enumerate(samples) if abs(sample) > floor]
    kept = samples[max(0, sounding[0] - count(EDGE)):sounding[-1] + count(EDGE)]
    end = len(kept) / RATE
    return shape(kept, [(0, 0), (EDGE, 1), (end - EDGE, 1), (end, 0)])


def speak(voice, text, scratch):
    return trim((cry if text in CRIES else read_aloud)(voice, text, scratch))
