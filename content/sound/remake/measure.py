"""python3 -m content.sound.remake.measure [FOLDER] checks the recordings, and fails if one misses its target.

FOLDER holds MP3s and their index.json as the committed recordings do; by default it is the committed ones.
"""

import json
import math
import re
import sys
from functools import partial
from pathlib import Path
from statistics import mean, median

from content.words import CHARACTERS

from .. import RECORDINGS
from ..songs import SCORES
from .listening import errors, transcribe, words
from .master import CODEC_DELAY, EFFECT_LOUDNESS, VOICE_LOUDNESS, decode
from .naturalness import opinion
from .phrase import VOWEL, hertz
from .samples import RATE, loudness, peak, praat, write
from .voices import VOICES
from .workers import in_parallel

PITCH_TOLERANCE = 25  # cents
LOUDNESS_TOLERANCE = 1  # dB
HIGHEST_PEAK = -0.5  # dB
MOST_WORD_ERRORS = {"lines": 0.10, "songs": 0.35}  # of the words said, for each character
WORST_SHOWN = 5
SEARCHED = 2 ** 0.5  # each way from a note, for its pitch


def levels(folder, name, scratch):
    samples = decode(name, scratch, folder)
    return peak(samples), loudness(samples)


def pitch_errors(folder, name, scratch):
    """For each note, how many cents the finished song is from the score. A note without a pitch is infinitely far.

    Each note's pitch is looked for within half an octave of it. Searched over every octave, a vowel whose lowest
    harmonic is weak, such as an "i" sung low, reads an octave high, though it is heard at its note; and a note sung
    an octave off still fails, since nothing is found near it."""
    character, _, song = name.split("/")
    notes = [(each, hertz(each.key + VOICES[character].transposition))
             for _, syllables in SCORES[song].sung_lines() for each in syllables]
    path = write(scratch / "song.wav", decode(name, scratch, folder))
    tracks = {pitch: track(path, pitch) for pitch in {pitch for _, pitch in notes}}
    found = []
    for note, pitch in notes:
        start, end = (note.start + share * (note.end - note.start) for share in VOWEL)
        heard = [found for time, found in tracks[pitch] if start <= time <= end]
        found.append(abs(1200 * math.log2(median(heard) / pitch)) if heard else math.inf)
    return found


def track(path, pitch):
    """The moments and pitches of what sounds within half an octave of a pitch."""
    listed = praat("pitch.praat", path, pitch / SEARCHED, pitch * SEARCHED)
    return [(float(time) - CODEC_DELAY, float(found)) for time, found in map(str.split, listed.splitlines())]


def check_levels(folder, entries):
    found = in_parallel(partial(levels, folder), list(entries))
    highest = max(top for top, _ in found.values())
    yield highest <= HIGHEST_PEAK, f"highest peak: {highest:.1f} dB"
    for kind, target in (("lines", VOICE_LOUDNESS), ("songs", VOICE_LOUDNESS), ("effects", EFFECT_LOUDNESS)):
        measured = [level for name, (_, level) in found.items() if kind in name.split("/")]
        yield (all(abs(level - target) <= LOUDNESS_TOLERANCE for level in measured),
               f"loudness of {len(measured)} {kind}: {min(measured):.1f} to {max(measured):.1f} dB")


def check_pitch(folder, entries):
    songs = [name for name in entries if "/songs/" in name]
    for name, found in in_parallel(partial(pitch_errors, folder), songs).items():
        yield (max(found) <= PITCH_TOLERANCE,
               f"{name}: {len(found)} notes, off by {median(found):.1f} cents, at worst {max(found):.1f}")


def voiced(entries):
    """The spoken lines and songs of each character, by kind."""
    for character in CHARACTERS:
        for kind in MOST_WORD_ERRORS:
            yield character, kind, [name for name in entries if name.startswith(f"{character}/{kind}/")]


def check_words(folder, entries):
    for character, kind, names in voiced(entries):
        said = [words(entries[name]["text"]) for name in names]
        found = transcribe(in_parallel(partial(decode, folder=folder), names).values(), RATE)
        wrong = [errors(words_said, words(heard)) for words_said, heard in zip(said, found)]
        rate = sum(wrong) / sum(map(len, said))
        yield rate <= MOST_WORD_ERRORS[kind], f"{character} {kind}: {rate:.1%} of {sum(map(len, said))} words " \
                                              f"misheard, at most {MOST_WORD_ERRORS[kind]:.0%}"
        worst = sorted(range(len(names)), key=lambda place: wrong[place] / len(said[place]), reverse=True)
        for place in (place for place in worst[:WORST_SHOWN] if wrong[place]):
            yield True, f"    {names[place]}: said {entries[names[place]]['text']!r}, heard {found[place]!r}"


def check_naturalness(folder, entries):
    """Reports how natural the voices sound to a predictor of listeners' opinions, from 1 (bad) to 5 (excellent)."""
    for character, kind, names in voiced(entries):
        scores = in_parallel(partial(judged, folder), names)
        yield True, f"{character} {kind}: opinion {mean(scores.values()):.2f}, lowest {min(scores.values()):.2f}"


def judged(folder, name, scratch):
    return opinion(decode(name, scratch, folder), RATE)


def main(arguments):
    folder = Path(arguments[0]) if arguments else RECORDINGS
    entries = json.loads((folder / "index.json").read_text())
    passed = True
    for check in (check_levels, check_pitch, check_words, check_naturalness):
        for good, figures in check(folder, entries):
            print("ok  " if good else "FAIL", figures, flush=True)
            passed &= good
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
