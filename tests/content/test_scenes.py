"""What a child hears in every scene of every mode: a line as it arrives, and one for each answer."""

import re
import unittest

from content.scenes import intros, letters, numbers, shapes
from content.scenes.rules import Role
from content.words import CHARACTERS, NUMBERS

ANSWERS = r"tap\d+|slideleft\d*|slideright\d*|shake\d*|tickle|finale"  # idleness has the app's own prompts


def scenes():
    for character in CHARACTERS:
        for module in (letters, numbers, shapes, intros):
            for path, role, clip in module.movies(character):
                if role is Role.SCENE:
                    yield f"{character}/{path}", clip


def stretches(clip):
    """Each label, and the lines that begin while it is in effect."""
    labels = sorted((label["frame"], label["name"]) for label in clip.labels)
    for (start, name), (end, _) in zip(labels, [*labels[1:], (clip.frames + 1, "")]):
        yield name, [cue["file"].split("/")[-1] for cue in clip.sounds
                     if cue["kind"] == "track" and start <= cue["frame"] < end]


class ScenesTest(unittest.TestCase):
    def test_every_scene_speaks_as_it_arrives_and_at_every_answer(self):
        for path, clip in scenes():
            with self.subTest(path):
                heard = list(stretches(clip))
                waiting = next(index for index, (name, _) in enumerate(heard) if name.startswith("wait"))
                self.assertNotEqual([line for _, lines in heard[:waiting] for line in lines], [])
                self.assertEqual([name for name, lines in heard if re.fullmatch(ANSWERS, name) and not lines], [])

    def test_every_tap_on_a_number_counts_one_more_aloud(self):
        for character in CHARACTERS:
            movies = {path: clip for path, _, clip in numbers.movies(character)}
            for number in NUMBERS:
                with self.subTest(character=character, number=number):
                    heard = dict(stretches(movies[f"123/{number}"]))
                    self.assertEqual([heard[f"tap{count}"] for count in range(1, number)],
                                     [[f"count_{count}.mp3"] for count in range(1, number)])
                    self.assertEqual(heard["finale"][:2], [f"count_{number}.mp3", f"total_{number}.mp3"])
