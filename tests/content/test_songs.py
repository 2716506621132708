"""The songs' videos show what is sung while it is sung."""

import unittest

from content.scenes.songs import SONGS, alphabet, counting
from content.scenes.songs.video import Video
from content.sound import FRAME_RATE, RECORDINGS
from content.studio import Text
from content.words import CHARACTERS, LETTERS
from test_sound import mp3_seconds


def filmed(character, name):
    video = Video(character, name)
    SONGS[name][1].film(video)
    return video


def lettering_on(film, frame):
    """Each piece of full-sized lettering that is there: its text, and the pose that it is in or heading for."""
    for placement in film.placements:
        if placement.start <= frame <= (placement.end or film.frames):
            pose = {}
            for at in sorted(placement.keys):
                pose |= placement.keys[at]
                if at >= frame:
                    break
            texts = {part.symbol.members["text"] for part in getattr(placement.symbol, "placements", [])
                     if isinstance(part.symbol, Text)}
            if texts and pose.get("scaleX", 1) > .9:
                yield texts.pop(), pose


class SongsTest(unittest.TestCase):
    def test_every_letter_is_in_the_spotlight_as_it_is_sung(self):
        video = filmed("tazzle", "alphabet")
        sung = [(frame, text) for line in video.lines for frame, text in line.syllables if text in LETTERS]
        self.assertEqual([text for _, text in sung], list(LETTERS))
        for frame, letter in sung:
            spotlit = [text for text, pose in lettering_on(video.film, frame + 2)
                       if (pose["x"], pose["y"]) == alphabet.SPOTLIGHT[:2]]
            self.assertEqual(spotlit, [letter])

    def test_every_number_is_the_highest_one_shown_as_it_is_sung(self):
        video = filmed("wobbet", "counting")
        sung = [(frame, text.lower()) for line in video.lines for frame, text in line.syllables]
        numbers = [(frame, counting.NUMBER_SYLLABLES.index(text) + 1)
                   for frame, text in sung if text in counting.NUMBER_SYLLABLES]
        self.assertEqual([number for _, number in numbers], 2 * list(range(1, 11)))
        for frame, number in numbers:
            self.assertEqual(max(int(text) for text, _ in lettering_on(video.film, frame + 1)), number)

    def test_the_singer_never_stands_still_for_long(self):
        for character in CHARACTERS:
            for name in SONGS:
                with self.subTest(character=character, song=name):
                    video = filmed(character, name)
                    frames = [*sorted(video.poses), video.film.frames]
                    self.assertLess(max(after - before for before, after in zip(frames, frames[1:])), 45)

    def test_the_picture_ends_when_the_recording_does(self):
        """The entry ends on the song's last frame, so a film that is shorter cuts the song off, and a longer one
        leaves the child looking at a silent picture."""
        for character in CHARACTERS:
            for name in SONGS:
                with self.subTest(character=character, song=name):
                    scene = filmed(character, name).scene()
                    (track,) = [cue for cue in scene.sounds if cue["kind"] == "track"]
                    recorded = RECORDINGS / track["file"].removeprefix("assets/sound/")
                    heard = mp3_seconds(recorded.read_bytes()) * FRAME_RATE
                    self.assertAlmostEqual(track["frame"] + heard, scene.frames, delta=1)
