"""The notation that the songs are written in.

Tunes, chords and accompaniment figures are all rows: bars between "|", each divided evenly among its signs. "-" holds
the sign before it and "." is a rest. A tune names notes of the octave that starts on the G below middle C, where both
voices are clearest. Words are divided by hyphens, with one syllable to a note; "W--" is one sign sung on three notes.
"""

from dataclasses import dataclass
from typing import NamedTuple

from content.studio import ContentError

LOWEST_KEY = 55  # MIDI
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "#": 1, "b": -1}
CHORD_KINDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}


class Sign(NamedTuple):
    start: float  # bars
    end: float
    name: str


class Passage(NamedTuple):
    """A line of a song. Without words, the band's soloist plays the tune."""

    words: str
    tune: str
    chords: str

    @property
    def bars(self):
        return self.tune.count("|") + 1

    @property
    def text(self):
        return self.words.replace("-", "")


class Syllable(NamedTuple):
    start: float  # s
    end: float
    key: int
    text: str  # without punctuation; empty for the further notes of a sign such as "W--"
    word: str  # the whole word, on its first syllable only


@dataclass(frozen=True)
class Score:
    tempo: int  # beats a minute
    beats: int  # in a bar
    passages: tuple
    swing: float = 0.5  # how far into a beat its second half starts

    def seconds(self, bars):
        whole, part = divmod(bars * self.beats, 1)
        swung = 2 * part * self.swing if part <= 0.5 else 1 - 2 * (1 - part) * (1 - self.swing)
        return (whole + swung) * 60 / self.tempo

    def placed(self):
        """Each passage, after the number of bars that come before it."""
        bar = 0
        for passage in self.passages:
            if passage.chords.count("|") + 1 != passage.bars:
                raise ContentError(f'"{passage.tune}": the chords have a different number of bars')
            yield bar, passage
            bar += passage.bars

    def sung_lines(self):
        """The text and the syllables of each passage that has words."""
        return [(passage.text, self._syllables(bar, passage)) for bar, passage in self.placed() if passage.words]

    def _syllables(self, bar, passage):
        words = [word.strip(",.!?") for word in passage.words.split()]
        texts = [(text, "" if place else word.replace("-", ""))
                 for word in words for place, text in enumerate(word.split("-"))]
        notes = signs(passage.tune, bar)
        if len(texts) != len(notes):
            raise ContentError(f'"{passage.words}": {len(texts)} syllables for {len(notes)} notes')
        return [Syllable(self.seconds(note.start), self.seconds(note.end), key_of(note.name), *text)
                for note, text in zip(notes, texts)]


def signs(row, first_bar=0):
    found = []
    for bar, written in enumerate(row.split("|"), first_bar):
        names = written.split()
        for place, name in enumerate(names):
            start, end = bar + place / len(names), bar + (place + 1) / len(names)
            found.append(found.pop()._replace(end=end) if name == "-" else Sign(start, end, name))
    return [sign for sign in found if sign.name != "."]


def fold(key, lowest):
    """The same note in the octave that starts on `lowest`."""
    return lowest + (key - lowest) % 12


def key_of(note):
    return fold(sum(SEMITONES[letter] for letter in note), LOWEST_KEY)


def chord_keys(chord):
    """The keys of a chord such as "Bb", "F#m" or "D7", root first."""
    root = chord.rstrip("m7")
    return [key_of(root) + step for step in CHORD_KINDS[chord[len(root):]]]
