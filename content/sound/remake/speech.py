"""Speaks a line. The synthesiser only knows how to read aloud, so short cries are given a tune by hand."""

from statistics import median_high

from .clean import died_away, sounding_length
from .judging import best
from .phrase import Tone, sing_phrase
from .samples import RATE, count, factor, peak, praat, read, shape
from .voices import CLARITY, respell, synthesise

SILENCE = -50  # dB below the peak
EDGE = 0.02  # s of silence kept before the first sound, and faded
RELEASE = 0.04  # s kept after the last sound has died away, and faded
PACE = 1.1  # times slower than the synthesiser's own
CUT_LEAD = 0.01  # s of the carrier kept before a lone word's first phone
CUT_FADE = 0.01  # s over which it is faded in
EXCITEMENT = 1  # semitones higher that an exclamation is spoken
TAKES = 4  # times each line is said, a little differently each time, for the judge to choose from
# Times each way a lone word is said: a listener has nothing around it to guess from, and of more takes the judge
# more often keeps one that a listener hears rightly.
LONE_TAKES = 8
CARRIER = "I said {}"  # a phrase at whose end a lone word is also said, and cut from
# Of the middle length of a line's takes read as it stands, the lengths of those that the judge may keep: a take much
# quicker or slower is rushed or drawn out, however well its words are made out. A word cut from a carrier phrase
# is often far shorter than the word said alone.
STEADY = (0.85, 1.2)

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


def cry(voice, text, scratch, take):
    tones, start = [], 0
    for seconds, *keys in CRIES[text]:
        tones.append(tone(voice, start, seconds, keys))
        start += seconds
    return sing_phrase(voice, text, tones, scratch, noise=take)[1]


def read_aloud(voice, text, scratch, take, carrier=None):
    """The line read aloud. With a carrier, a lone word is said at the end of a phrase and only the word is kept: said
    alone, the voices may clip or colour its first sound and hold its vowel flat."""
    said, slower = (voice.slower or {}).get(text, (text, 1))
    said = carrier.format(said) if carrier else said
    # Only a lone word is said with care, and not one that the voice says as two, such as "yo yo", which keeps its
    # even beat: with its first drawn out, a listener heard "You know what you do."
    words = len(respell(voice, text).split())
    phones = synthesise(voice, said, scratch / "plain.wav", PACE * slower, take=take, careful=words == 1)
    shift = voice.pitch_shift + (EXCITEMENT if text.endswith("!") else 0)
    praat("speak.praat", scratch / "plain.wav", scratch / "spoken.wav", voice.formant_ratio, shift)
    samples = read(scratch / "spoken.wav", CLARITY)
    if not carrier:
        return samples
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


def is_lone_word(text):
    return len(text.split()) == 1


def ways(voice, text):
    """The ways of saying a line, each a function of a scratch folder and a take: a cry is sung to its tune, and a
    lone word is said both alone and at the end of a carrier phrase, since each voice says some words better one
    way and some the other."""
    if text in CRIES:
        return [lambda scratch, take: cry(voice, text, scratch, take)]
    carriers = (None, CARRIER) if is_lone_word(text) else (None,)
    return [lambda scratch, take, carrier=carrier: read_aloud(voice, text, scratch, take, carrier)
            for carrier in carriers]


def speak(voice, text, scratch):
    """The line, said a few times and ways, as the judge hears best."""
    times = LONE_TAKES if is_lone_word(text) else TAKES
    takes = [trim(way(scratch, take)) for way in ways(voice, text) for take in range(times)]
    lengths = [sounding_length(take) for take in takes]
    middle = median_high(lengths[:times])  # one of them, so that one take at least is kept
    steady = [take for take, length in zip(takes, lengths) if STEADY[0] <= length / middle <= STEADY[1]]
    return steady[best(steady, RATE, text)]
