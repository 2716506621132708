"""python3 -m content.sound.remake.contact [FOLDER] draws the spectrograms of every lone word on one sheet.

Each panel is one character's row of words, each word in a slot of its own and in the order of LONE_WORDS_SHEET's
caption; the rows go Wobbet, Tazzle, Wobbet, Tazzle and on. A word's first consonant shows as a burst or a hiss
before its vowel's harmonics, or as a voiced stretch lower than the vowel.
"""

import json
import sys
import tempfile
from array import array
from pathlib import Path

from content.words import CHARACTERS

from .. import RECORDINGS
from .master import decode
from .samples import RATE, count, run

SHEET = Path(__file__).parents[1] / "lone-words.png"
SLOT = 1.2  # s for each word
ROW = 13  # words in a row
PIXELS_PER_SECOND = 120


def lone_words(entries):
    """The names of each character's lines of one word, in one order for every character."""
    return {character: sorted((name for name in entries if name.startswith(f"{character}/lines/")
                               and len(entries[name]["text"].split()) == 1), key=lambda name: name.split("/")[-1])
            for character in CHARACTERS}


def main(arguments):
    folder = Path(arguments[0]) if arguments else RECORDINGS
    entries = json.loads((folder / "index.json").read_text())
    words = lone_words(entries)
    rows = []
    for start in range(0, len(words[CHARACTERS[0]]), ROW):
        for character in CHARACTERS:
            rows.append(words[character][start:start + ROW])
    slot = count(SLOT)
    channels = []
    with tempfile.TemporaryDirectory() as scratch:
        for row in rows:
            samples = []
            for name in row:
                said = decode(name, Path(scratch), folder)[:slot]
                samples += said + [0.0] * (slot - len(said))
            channels.append(samples + [0.0] * (slot * ROW - len(samples)))
        interleaved = array("f", (channel[place] for place in range(slot * ROW) for channel in channels))
        caption = " / ".join(" ".join(entries[name]["text"].rstrip("!") for name in row) for row in rows[::2])
        run("sox", "-R", "-t", "f32", "-r", RATE, "-c", len(channels), "-", "-n", "spectrogram",
            "-x", round(ROW * SLOT * PIXELS_PER_SECOND), "-d", ROW * SLOT, "-Y", 1600, "-z", 90, "-h",
            "-t", "Lone words: each row Wobbet, then Tazzle", "-c", caption,
            "-o", SHEET, data=interleaved.tobytes())
    print(f"Drew {sum(map(len, rows))} words on {SHEET}")


if __name__ == "__main__":
    main(sys.argv[1:])
