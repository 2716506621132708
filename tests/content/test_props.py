"""Scenes cut between a prop's rest and its act, so the two must meet without a jump."""

import re
import unittest

from content.props import counted_prop, letter_prop, shape_prop
from content.props.motion import appear, glide, spin
from content.props.rig import Act, make_prop
from content.studio import Clip, ContentError
from content.studio.clip import REST
from content.studio.symbols import ART_FOLDER
from content.words import LETTERS, NUMBERS, SHAPES

PROPS = {word: letter_prop(word) for word in LETTERS.values()}
PROPS |= {thing: counted_prop(thing) for thing, _ in NUMBERS.values()}
PROPS |= {shape: shape_prop(shape) for shape in SHAPES}


def picture(symbol, frame):
    """What a symbol shows on a frame: its file, or the pose and the picture of each thing on it."""
    if not isinstance(symbol, Clip):
        return symbol.members["file"]
    shown = []
    for placement in symbol.placements:
        if placement.start <= frame <= (placement.end or symbol.frames):
            pose = dict(REST)
            for _, key in sorted(item for item in placement.keys.items() if item[0] <= frame):
                pose |= {name: round(value, 2) for name, value in key.items() if name != "ease"}
            pose["rotation"] %= 360
            if pose["scaleX"]:
                shown.append((pose, picture(placement.symbol, frame - placement.start + 1)))
    return shown


def clips_in(symbol):
    if isinstance(symbol, Clip):
        yield symbol
        for placement in symbol.placements:
            yield from clips_in(placement.symbol)


class PropsTest(unittest.TestCase):
    def test_an_act_leaves_the_rest_pose_and_comes_back_to_it(self):
        for name, prop in PROPS.items():
            with self.subTest(name):
                rest = picture(prop.rest, 1)
                self.assertEqual(picture(prop.act, 1), rest)
                self.assertNotEqual(picture(prop.act, prop.act.frames // 2), rest)
                self.assertEqual(picture(prop.act, prop.act.frames), rest)

    def test_an_act_sounds_and_then_stops_in_every_joint(self):
        for name, prop in PROPS.items():
            with self.subTest(name):
                clips = list(clips_in(prop.act))
                self.assertTrue(any(clip.sounds for clip in clips))
                for clip in clips:
                    self.assertEqual(clip.actions, [{"frame": prop.act.frames, "do": "stop"}])

    def test_what_rides_on_a_joint_that_appears_late_keeps_time(self):
        leaf = {"leaf": glide({10: 0, 14: 1}, rotation=40)}
        late, throughout = (make_prop("letters/apple.svg", Act(30, {}, moves)).act
                            for moves in ({**leaf, "body": appear(8, 28)}, leaf))
        self.assertEqual(picture(late, 16), picture(throughout, 16))

    def test_moving_a_part_that_is_not_drawn_is_an_error(self):
        with self.assertRaisesRegex(ContentError, "apple.svg.*wheel"):
            make_prop("letters/apple.svg", Act(10, {}, {"wheel": spin(1, 10)}))


class DrawingsTest(unittest.TestCase):
    def test_no_two_things_share_a_drawing_or_differ_only_in_colour(self):
        """A child tells the letters' objects and the counted things apart by their shapes."""
        files = [*(f"letters/{word}.svg" for word in LETTERS.values()),
                 *(f"numbers/{thing}.svg" for thing, _ in NUMBERS.values()),
                 *(f"shapes/{shape}.svg" for shape in SHAPES)]
        self.assertEqual(len(set(files)), len(files))
        outlines = {}
        for file in files:
            text = re.sub(r"<!--.*?-->|#[0-9a-fA-F]{3,8}\b", "", (ART_FOLDER / file).read_text(), flags=re.DOTALL)
            outlines.setdefault(tuple(re.findall(r"-?\d+(?:\.\d+)?", text)), []).append(file)
        self.assertEqual([same for same in outlines.values() if len(same) > 1], [])
