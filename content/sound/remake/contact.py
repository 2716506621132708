"""python3 -m content.sound.remake.contact [FOLDER] draws the spectrograms of every lone word on one sheet.

Each panel is one character's row of words, each word in a slot of its own with its name and the character's
initial above it; the rows go Wobbet, Tazzle, Wobbet, Tazzle and on, from 0 to 11 kHz. A word's first consonant
shows as a burst or a hiss before its vowel's harmonics, or as a voiced stretch lower than the vowel.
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
from .speech import is_lone_word

SHEET = Path(__file__).parents[1] / "lone-words.png"
SLOT = 1.2  # s for each word
ROW = 13  # words in a row
PIXELS_PER_SECOND = 200  # some 5 ms a pixel, so that a consonant's burst shows
PANEL = 257  # pixels high: sox draws one more than a power of two fastest
LABEL = 22  # pixels above each panel for its words' names


def lone_words(entries):
    """The names of each character's lines of one word, in one order for every character."""
    return {character: sorted((name for name in entries if name.startswith(f"{character}/lines/")
                               and is_lone_word(entries[name]["text"])), key=lambda name: name.split("/")[-1])
            for character in CHARACTERS}


def label(sheet, rows, entries):
    """Writes each word's name above its slot, on a strip above each panel."""
    width = round(SLOT * PIXELS_PER_SECOND)
    crops = []
    for place, row in enumerate(rows):
        crops += ["(", sheet, "-crop", f"{width * ROW}x{PANEL}+0+{place * PANEL}", "+repage", "-gravity", "north",
                  "-background", "black", "-splice", f"0x{LABEL}", "-gravity", "northwest", "-fill", "white",
                  "-font", "DejaVu-Sans", "-pointsize", 15]
        for slot, name in enumerate(row):
            crops += ["-annotate", f"+{slot * width + 4}+3", f"{name[0].upper()}: {entries[name]['text'].rstrip('!')}"]
        crops += [")"]
    # Without its dates, the same recordings draw the same file
    run("convert", *crops, "-append", "-define", "png:exclude-chunks=date,time", sheet)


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
        run("sox", "-R", "-t", "f32", "-r", RATE, "-c", len(channels), "-", "-n", "spectrogram",
            "-x", round(ROW * SLOT * PIXELS_PER_SECOND), "-d", ROW * SLOT, "-y", PANEL, "-z", 90, "-h", "-r",
            "-o", SHEET, data=interleaved.tobytes())
    label(SHEET, rows, entries)
    print(f"Drew {sum(map(len, rows))} words on {SHEET}")


if __name__ == "__main__":
    main(sys.argv[1:])
