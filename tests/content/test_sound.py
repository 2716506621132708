"""The recordings are committed, so they can fall behind the words and scores that they were made from."""

import unittest

from content.sound import FRAME_RATE, RECORDINGS, effect, index, line, recording, song
from content.sound.lines import spoken_lines
from content.sound.remake.master import frame_at
from content.sound.score import Passage, Score
from content.sound.songs import SCORES
from content.studio import ContentError
from content.words import CHARACTERS, SONGS


def mp3_seconds(data):
    """The length of a constant-rate MPEG-2 layer III file, from the bit rate in its first header."""
    kilobits = (0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160)[data[2] >> 4]
    return len(data) * 8 / (kilobits * 1000)


class Recordings(unittest.TestCase):
    def test_the_index_has_the_length_of_every_file(self):
        self.assertEqual(set(RECORDINGS.rglob("*.mp3")), set(map(recording, index())))
        for name, entry in index().items():
            with self.subTest(name):
                frames = mp3_seconds(recording(name).read_bytes()) * FRAME_RATE
                self.assertAlmostEqual(entry["frames"], frames + 0.5, delta=0.55)

    def test_lines_are_up_to_date_and_move_the_mouth(self):
        for character in CHARACTERS:
            for key, text in spoken_lines(character).items():
                with self.subTest(character=character, key=key):
                    spoken = line(character, key)
                    self.assertEqual(spoken.text, text)
                    self.assertEqual(len(spoken.loudness), spoken.frames)
                    self.assertEqual((max(spoken.loudness), spoken.loudness[-1]), (3, 0))

    def test_songs_are_up_to_date_and_sung_in_time(self):
        for character in CHARACTERS:
            for name in SONGS:
                with self.subTest(character=character, song=name):
                    sung = song(character, name)
                    written = [each for _, syllables in SCORES[name].sung_lines() for each in syllables if each.text]
                    self.assertEqual(sung.syllables, [(frame_at(each.start), each.text) for each in written])
                    self.assertTrue(25 <= sung.frames / FRAME_RATE <= 45)
                    self.assertEqual([text for frame, text in sung.syllables if sung.loudness[frame] == 0], [])
                    introduction, ending = sung.loudness[:sung.lines[0][0] - 4], sung.loudness[sung.lines[-1][1] + 1:]
                    self.assertEqual((set(introduction), set(ending)), ({0}, {0}))

    def test_an_unknown_recording_is_named(self):
        with self.assertRaisesRegex(ContentError, "effects/moo"):
            effect("moo")


class Notation(unittest.TestCase):
    def test_syllables_follow_holds_rests_and_swing(self):
        passages = (Passage("", "G", "G"), Passage("Hel-lo, W-!", "G F# - - | - . Bb C", "G | C"))
        score = Score(60, 2, passages, swing=0.75)
        self.assertEqual(score.sung_lines(), [("Hello, W!", [
            (2, 2.75, 55, "Hel", "Hello"), (2.75, 4.75, 66, "lo", ""), (5, 5.75, 58, "W", "W"), (5.75, 6, 60, "", ""),
        ])])

    def test_mistakes_are_reported(self):
        for passage, message in ((Passage("one two", "G A B", "G"), "2 syllables for 3 notes"),
                                 (Passage("one two", "G | A", "G"), "number of bars")):
            with self.subTest(message), self.assertRaisesRegex(ContentError, message):
                Score(60, 4, (passage,)).sung_lines()
