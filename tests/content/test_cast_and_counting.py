"""What a child would notice: the mouth keeps time with the voice, and a number shows that many things."""

import unittest
from types import SimpleNamespace

from content.cast import MOVES, perform
from content.scenes.numbers import tally
from content.sound import line
from content.studio import Clip, Rect
from content.words import CHARACTERS, NUMBERS


def showing(symbol, frame):
    """The still symbols on that frame of a clip, with nested clips as far on as their placements."""
    if not isinstance(symbol, Clip):
        return [symbol]
    frame = min(frame, symbol.frames)
    return [shown for placed in symbol.placements if placed.start <= frame <= (placed.end or symbol.frames)
            for shown in showing(placed.symbol, frame - placed.start + 1)]


class CastTest(unittest.TestCase):
    def test_both_characters_know_the_same_moves(self):
        self.assertEqual(*(set(MOVES[character]) for character in CHARACTERS))

    def test_the_mouth_follows_the_line_beyond_the_move_and_then_shuts(self):
        for character in CHARACTERS:
            spoken = line(character, "letter_X")
            clip = perform(character, "point", spoken, spoken.frames + 2)
            mouths = [[part.members["file"][-5] for part in showing(clip, frame) if "mouth" in part.members["file"]]
                      for frame in range(1, clip.frames + 1)]
            self.assertEqual(mouths, [[str(opening)] for opening in (*spoken.loudness, 0, 0)])

    def test_a_dance_lands_on_the_beats_of_its_song(self):
        song = SimpleNamespace(loudness=(0,) * 200, beat=9.3, first_beat=5)
        figure = perform("wobbet", "dance", song).placements[-1]
        landings = [frame for frame, key in figure.keys.items() if key["y"] == 0 and 1 < frame < 200]
        self.assertEqual(landings, [1 + round(5 + 9.3 * beat) for beat in range(21)])


class CountingTest(unittest.TestCase):
    def test_every_count_shows_all_the_things_and_a_badge_on_each_counted_one(self):
        thing, act = Rect(0, 0, 1, 1), Clip(5)
        act.place(thing)
        for number in NUMBERS:
            clip = tally(number, SimpleNamespace(rest=thing, act=act), "#000000")
            for counted in range(number + 1):
                shown = showing(clip, counted + 1)
                badges = [int(part.members["text"]) for part in shown if "text" in part.members]
                self.assertEqual((shown.count(thing), badges), (number, list(range(1, counted + 1))))
