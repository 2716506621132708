"""python3 -m content.sound.remake.measure checks the committed MP3s, and fails if one misses its target."""

import math
import re
import sys
from pathlib import Path
from statistics import median

from content.words import CHARACTERS

from .. import index
from ..songs import SCORES
from .master import CODEC_DELAY, EFFECT_LOUDNESS, VOICE_LOUDNESS, decode
from .phrase import hertz
from .samples import loudness, peak, praat, run, write
from .voices import VOICES
from .workers import in_parallel

PITCH_TOLERANCE = 25  # cents
LOUDNESS_TOLERANCE = 1  # dB
HIGHEST_PEAK = -0.5  # dB
LEAST_RECOGNISED = 0.8
VOWEL = (0.1, 0.5)  # the part of a note in which its vowel is sure to sound
DICTIONARY = Path("/usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict")
# Tazzle's ways of saying things, which the dictionary lacks
PRONUNCIATIONS = "z(2) Z EH D\nzebra(2) Z EH B R AH\n"


def levels(name, scratch):
    samples = decode(name, scratch)
    return peak(samples), loudness(samples)


def pitch_errors(name, scratch):
    """For each note, how many cents the finished song is from the score. A note without a pitch is infinitely far."""
    character, _, song = name.split("/")
    notes = [(each, hertz(each.key + VOICES[character].transposition))
             for _, syllables in SCORES[song].sung_lines() for each in syllables]
    written = [pitch for _, pitch in notes]
    lowest, highest = 0.8 * min(written), 1.25 * max(written)
    listed = praat("pitch.praat", write(scratch / "song.wav", decode(name, scratch)), lowest, highest)
    track = [(float(time) - CODEC_DELAY, float(pitch)) for time, pitch in map(str.split, listed.splitlines())]
    errors = []
    for note, pitch in notes:
        start, end = (note.start + share * (note.end - note.start) for share in VOWEL)
        heard = [found for time, found in track if start <= time <= end]
        errors.append(abs(1200 * math.log2(median(heard) / pitch)) if heard else math.inf)
    return errors


def words_of(name):
    return " ".join(re.findall(r"[a-z']+", index()[name]["text"].lower()))


def taught_lines(character):
    return [name for name in index() if re.match(f"{character}/lines/(letter|word|count|number|total)_", name)]


def recognised(name, scratch):
    """Whether the recogniser picks this line out of all the character's letter and number lines."""
    sentences = sorted(set(map(words_of, taught_lines(name.split("/")[0]))))
    vocabulary = set(" ".join(sentences).split())
    entries = [entry for entry in DICTIONARY.read_text().splitlines(True) if re.split("[( ]", entry)[0] in vocabulary]
    (scratch / "words.dict").write_text("".join(entries) + PRONUNCIATIONS)
    (scratch / "lines.gram").write_text(f"#JSGF V1.0;\ngrammar lines;\npublic <line> = {' | '.join(sentences)};\n")
    heard = run("pocketsphinx_continuous", "-jsgf", scratch / "lines.gram", "-dict", scratch / "words.dict",
                "-remove_noise", "no", "-remove_silence", "no",
                "-infile", write(scratch / "line.wav", decode(name, scratch), "rate 16000 pad 0.3 0.3"))
    return heard.decode().split() == words_of(name).split()


def check_levels():
    found = in_parallel(levels, list(index()))
    highest = max(top for top, _ in found.values())
    yield highest <= HIGHEST_PEAK, f"highest peak: {highest:.1f} dB"
    for kind, target in (("lines", VOICE_LOUDNESS), ("songs", VOICE_LOUDNESS), ("effects", EFFECT_LOUDNESS)):
        measured = [level for name, (_, level) in found.items() if kind in name.split("/")]
        yield (all(abs(level - target) <= LOUDNESS_TOLERANCE for level in measured),
               f"loudness of {len(measured)} {kind}: {min(measured):.1f} to {max(measured):.1f} dB")


def check_pitch():
    for name, errors in in_parallel(pitch_errors, [name for name in index() if "/songs/" in name]).items():
        yield (max(errors) <= PITCH_TOLERANCE,
               f"{name}: {len(errors)} notes, off by {median(errors):.1f} cents, at worst {max(errors):.1f}")


def check_words():
    for character in CHARACTERS:
        found = in_parallel(recognised, taught_lines(character))
        missed = [name.split("/")[-1] for name, right in found.items() if not right]
        yield (1 - len(missed) / len(found) >= LEAST_RECOGNISED,
               f"{character}: {len(found) - len(missed)} of {len(found)} lines recognised; missed: {missed}")


def main():
    passed = True
    for check in (check_levels, check_pitch, check_words):
        for good, figures in check():
            print("ok  " if good else "FAIL", figures, flush=True)
            passed &= good
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
