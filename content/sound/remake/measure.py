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

import numpy as np

from content.words import CHARACTERS

from .. import RECORDINGS
from ..songs import SCORES
from .clean import MOST_SIBILANCE, QUIETEST_TAIL, sibilance, sounding_length, tail
from .listening import LISTENER, LISTENERS, errors, transcribe, words
from .master import CODEC_DELAY, EFFECT_LOUDNESS, VOICE_LOUDNESS, decode
from .naturalness import opinion
from .phrase import VOWEL, hertz
from .samples import RATE, loudness, peak, praat, write
from .speech import CRIES, is_lone_word
from .voices import VOICES, respell, syllables
from .workers import in_parallel

PITCH_TOLERANCE = 25  # cents
LOUDNESS_TOLERANCE = 1  # dB
HIGHEST_PEAK = -0.5  # dB
MOST_WORD_ERRORS = {"lines": 0.10, "songs": 0.35}  # of the words said, for each character, as LISTENER hears them
# Of each character's 39 lines of one word, how many LISTENER is to hear rightly: what the recordings have come to,
# so that no change loses one unseen, on the way to 36
FEWEST_LONE_WORDS = 32
# How much longer or shorter than the voice's pace says a line may be: the pace of each character's lines, fitted as
# so long for the line, for each syllable and for each pause in its text.
PACE_RANGE = (0.6, 1.5)
HEARD = Path(__file__).parents[3] / "build" / "audio-heard.json"  # what each listener wrote, for comparing remakes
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
    """For each listener, how many of the words of each character's lines and songs it mishears, and how many of the
    lines of one word it hears rightly. Only LISTENER's figures can fail; the others' are beside them."""
    names = [name for _, _, names in voiced(entries) for name in names]
    clips = in_parallel(partial(decode, folder=folder), names)
    heard = {}
    for listener in LISTENERS:
        heard[listener] = dict(zip(names, transcribe([clips[name] for name in names], RATE, listener)))
        for character, kind, chosen in voiced(entries):
            said = [words(entries[name]["text"]) for name in chosen]
            found = [heard[listener][name] for name in chosen]
            wrong = [errors(words_said, words(written)) for words_said, written in zip(said, found)]
            rate = sum(wrong) / sum(map(len, said))
            judged = listener == LISTENER
            yield not judged or rate <= MOST_WORD_ERRORS[kind], \
                f"{listener} {character} {kind}: {rate:.1%} of {sum(map(len, said))} words misheard" + \
                (f", at most {MOST_WORD_ERRORS[kind]:.0%}" if judged else "")
            lone = [place for place, name in enumerate(chosen) if is_lone_word(entries[name]["text"])]
            if lone:
                right = sum(not wrong[place] for place in lone)
                yield not judged or right >= FEWEST_LONE_WORDS, \
                    f"{listener} {character} lone words: {right} of {len(lone)} heard rightly; misheard " + \
                    ", ".join(f"{entries[chosen[place]]['text']} as {found[place]!r}" for place in lone if wrong[place])
            worst = sorted(range(len(chosen)), key=lambda place: wrong[place] / len(said[place]), reverse=True)
            for place in (place for place in worst[:WORST_SHOWN] if wrong[place]):
                yield True, f"    {chosen[place]}: said {entries[chosen[place]]['text']!r}, heard {found[place]!r}"
    if folder == RECORDINGS:
        HEARD.parent.mkdir(exist_ok=True)
        HEARD.write_text(json.dumps(heard, indent=1) + "\n")


def cleanliness(folder, name, scratch):
    samples = decode(name, scratch, folder)
    return sibilance(samples), tail(samples), sounding_length(samples)


def pauses(character, text):
    """The breaks between sentences and at commas that a text asks for, as the voice is given it."""
    return len(re.findall(r"[.,!?;:](?=\s)", respell(VOICES[character], text)))


def check_cleanliness(folder, entries):
    """The sibilants against the vowels in every line and song; how far each line dies away at its end; and each
    line's length against the pace of the character's other lines. The short cries keep the length of their tune."""
    names = [name for _, _, names in voiced(entries) for name in names]
    found = in_parallel(partial(cleanliness, folder), names)
    for character, kind, chosen in voiced(entries):
        loudest = max(chosen, key=lambda name: found[name][0])
        louder = sum(found[name][0] > MOST_SIBILANCE for name in chosen)
        middle = median(found[name][0] for name in chosen)
        yield louder == 0, f"{character} {kind}: sibilants against vowels {middle:.1f} dB in the middle, " \
                           f"{found[loudest][0]:.1f} at most ({loudest}), {louder} above {MOST_SIBILANCE}"
        if kind != "lines":
            continue
        quietest = min(chosen, key=lambda name: found[name][1])
        loud_tails = [name for name in chosen if found[name][1] < QUIETEST_TAIL]
        yield not loud_tails, f"{character} lines: {len(loud_tails)} end less than {QUIETEST_TAIL} dB below their " \
                              f"loudest; the least {found[quietest][1]:.1f} dB ({quietest})"
        timed = [name for name in chosen if entries[name]["text"] not in CRIES]
        counts = [(1, syllables(VOICES[character], entries[name]["text"]), pauses(character, entries[name]["text"]))
                  for name in timed]
        lengths = [found[name][2] for name in timed]
        pace, *_ = np.linalg.lstsq(np.array(counts, float), np.array(lengths), rcond=None)
        ratios = {name: length / float(np.dot(pace, each)) for name, each, length in zip(timed, counts, lengths)}
        off = [name for name, ratio in ratios.items() if not PACE_RANGE[0] <= ratio <= PACE_RANGE[1]]
        slowest, quickest = max(ratios, key=ratios.get), min(ratios, key=ratios.get)
        yield not off, f"{character} lines: {pace[0]:.2f} s and {pace[1]:.2f} s a syllable and {pace[2]:.2f} s a " \
                       f"pause; {len(off)} outside {PACE_RANGE[0]} to {PACE_RANGE[1]} times that; longest " \
                       f"{ratios[slowest]:.2f} ({slowest}), shortest {ratios[quickest]:.2f} ({quickest})"
        for name in off:
            yield False, f"    {name}: {entries[name]['text']!r}, {found[name][2]:.2f} s, {ratios[name]:.2f} times"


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
    for check in (check_levels, check_cleanliness, check_pitch, check_words, check_naturalness):
        for good, figures in check(folder, entries):
            print("ok  " if good else "FAIL", figures, flush=True)
            passed &= good
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
