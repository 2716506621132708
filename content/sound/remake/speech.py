"""Speaks a line. The synthesiser only knows how to read aloud, so short cries are given a tune by hand."""

from .phrase import Tone, sing_phrase
from .clean import died_away
from .samples import RATE, count, factor, peak, praat, read, shape
from .voices import CLARITY, respell, synthesise

SILENCE = -50  # dB below the peak
EDGE = 0.02  # s of silence kept before the first sound, and faded
RELEASE = 0.04  # s kept after the last sound has died away, and faded
PACE = 1.1  # times slower than the synthesiser's own
CUT_LEAD = 0.01  # s of the carrier kept before a lone word's first phone
CUT_FADE = 0.01  # s over which it is faded in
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


def read_aloud(voice, text, scratch, carrier=None):
    """The line read aloud. With a carrier, a lone word is said at the end of a phrase and only the word is kept: said
    alone, the voices clip or colour its first sound and hold its vowel flat."""
    said, slower = (voice.slower or {}).get(text, (text, 1))
    said = carrier.format(said) if carrier else said
    phones = synthesise(voice, said, scratch / "plain.wav", PACE * slower)
    shift = voice.pitch_shift + (EXCITEMENT if text.endswith("!") else 0)
    praat("speak.praat", scratch / "plain.wav", scratch / "spoken.wav", voice.formant_ratio, shift)
    samples = read(scratch / "spoken.wav", CLARITY)
    if not carrier:
        return samples
    words = len(respell(voice, text).split())
    breaks = [phone for phone in phones[:-1] if phone.name == "pau"]
    start = breaks[-words].end - CUT_LEAD
    return shape(samples[count(start):], [(0, 0), (CUT_FADE, 1)])


def trim(samples):
    """The line from just before its first sound to where its last has died away, and a little after."""
    floor = factor(peak(samples) + SILENCE)
    first = next(position for position, sample in enumerate(samples) if abs(sample) > floor)
    start, end = max(0, first - count(EDGE)), min(len(samples), died_away(samples) + count(RELEASE))
    length = (end - start) / RATE
    kept = shape(samples[start:end], [(0, 0), (EDGE, 1), (length - RELEASE, 1), (length, 0)])
    # A sound that the voice cut off is faded over its last moments, and silence follows as the room's would
    return kept + [0.0] * (count(RELEASE) if end == len(samples) else 0)


def speak(voice, text, scratch):
    if text in CRIES:
        return trim(cry(voice, text, scratch))
    return trim(read_aloud(voice, text, scratch, voice.carrier if len(text.split()) == 1 else None))
