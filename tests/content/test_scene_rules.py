"""The build refuses a movie that would skip by or go dead, and says which movie and why."""

import tempfile
import unittest
from pathlib import Path

from content.scenes import rules
from content.scenes.layout import BLEED
from content.scenes.rules import Role
from content.studio import Borrowed, Clip, ContentError, Movie, Output, Rect, Symbol

ARM = "addeventsToAllLayers_detectmovement"
PATH = "assets/somewhere/movie"

SCENE_LABELS = {
    1: "1", 3: ARM, 10: "tap", 20: "slideleft", 30: "slideright", 40: "shake", 50: "idleAnimation", 60: "bye",
}
SCENE_JUMPS = dict.fromkeys((9, 19, 29, 39, 49, 59), 3)


def holding(symbol, name=None, frames=1):
    clip = Clip(frames)
    clip.place(symbol, name)
    return clip


def timeline(frames, labels, jumps=None):
    """A label of None is left out, as is a jump to None; a jump to "stop" stops."""
    clip = Clip(frames)
    for frame, name in labels.items():
        if name:
            clip.label(frame, name)
    for frame, target in (jumps or {}).items():
        if target == "stop":
            clip.stop(frame)
        elif target:
            clip.goto(frame, target)
    return clip


def scene(labels=None, jumps=None, name="hotspot_tap_bye", spot=holding(Rect(*BLEED)), **placement):
    """A sound scene, but for the changes given."""
    clip = timeline(70, SCENE_LABELS | (labels or {}), SCENE_JUMPS | (jumps or {}))
    clip.place(spot, name, **placement)
    return clip


def song(labels, name="hotspot"):
    clip = timeline(50, {1: "1", **labels})
    clip.track(5, "assets/song.mp3", 40)
    clip.place(holding(Rect(*BLEED)), name)
    return clip


def check(clip, role):
    rules.check(PATH, Movie(PATH, clip).compile()[0], role)


class RulesTest(unittest.TestCase):
    def assert_refused(self, role, cases):
        for reason, clip in cases:
            with self.subTest(reason), self.assertRaisesRegex(ContentError, f"^{PATH}: .*{reason}"):
                check(clip, role)

    def test_sound_movies_pass(self):
        check(scene(), Role.SCENE)
        check(scene({60: "exit"}, name="hotspot_tap_nextScene"), Role.SCENE)
        check(scene({6: "wait", 19: "addeventsToAllLayers_detectmovement_gotoAndPlay[wait]"}, {19: None}), Role.SCENE)
        check(scene({40: "shake1"}), Role.SCENE)
        check(song({3: "addevents", 6: "stopTimeouts"}), Role.SONG)
        check(timeline(3, {1: "1"}, {2: 1}), Role.SUPPORT)

    def test_labels(self):
        self.assert_refused(Role.SCENE, [
            ("one frame", timeline(1, {1: "1"})),
            ('"1" is not on the first frame', scene({1: None, 2: "1"})),
            ("never read", scene({70: "gonextseq"})),
            ("keyword inside its brackets", scene({19: f"gotoAndPlay[{ARM}]"})),
            ('"nowhere", which is missing', scene(jumps={19: "nowhere"})),
            ('has no "slideright"', scene({30: None})),
            ('has no "shake" or "shake1"', scene({40: "shake2"})),
        ])

    def test_an_effect_before_the_scene_is_on_the_stage(self):
        early = scene()
        early.effect(1, "assets/bang.mp3")
        self.assert_refused(Role.SCENE, [("never heard", early)])

    def test_hot_spots(self):
        self.assert_refused(Role.SCENE, [
            ("first frame to the last", scene(start=2)),
            ("first frame to the last", scene(end=69)),
            ("not a direct child", scene(name="box", spot=holding(holding(Rect(*BLEED)), "hotspot_bye"))),
            ("not a clip", scene(spot=Rect(*BLEED))),
            ("would vanish", scene(spot=holding(Rect(*BLEED, "#ff0000")))),
            ('plays "tip", which is missing', scene(name="hotspot_tip_bye")),
            ("covers the middle", scene(spot=holding(Rect(0, 0, 100, 100)))),
            ("do not lead on", scene(name="hotspot_tap")),
            ("do not lead on", scene(name="hotspot" + "_tap" * 10 + "_bye")),
        ])

    def test_arming(self):
        self.assert_refused(Role.SCENE, [
            ("does not come within", scene({3: "addevents_detectmovement"})),
            ("left alone", scene(jumps={9: "stop"})),
            ("does not answer tilting", scene({3: "addeventsToAllLayers"})),
            ('no "idleAnimation"', scene({50: None})),
            ('"tap" does not lead back', scene(jumps={19: "tap"})),
            ('"shake" does not lead back', scene(jumps={49: "stop"})),
            ('"idleAnimation" does not lead back', scene(jumps={59: None})),
            # The engine never sees a label that lasts one frame, so to it the arming label has not changed.
            ('"tap" does not lead back', scene({11: ARM})),
        ])

    def test_songs(self):
        self.assert_refused(Role.SONG, [
            ("never ends", timeline(50, {1: "1"}, {40: 1})),
            ("talk over the song", song({3: "addevents"})),
            ("restarts the song", song({3: "addevents_stopTimeouts", 5: "again"}, "hotspot_again")),
        ])

    def test_supporting_layers(self):
        self.assert_refused(Role.SUPPORT, [
            ('from "1" it ends', timeline(5, {1: "1"})),
            ('from "1" it ends', timeline(5, {1: "1"}, {2: "stop"})),
            ('from "1" it ends', timeline(5, {1: "1"}, {5: 1})),
            ('from "exit" it ends', timeline(9, {1: "1", 5: "exit"}, {4: 1})),
        ])


class NamedFilesTest(unittest.TestCase):
    def test_a_movie_may_name_only_what_the_build_makes(self):
        noisy = Clip()
        noisy.effect(1, "assets/bang.mp3")
        cases = {
            "assets/bang.mp3": holding(noisy),
            "assets/ball.svg": holding(Symbol(type="art", file="assets/ball.svg")),
            "assets/other.movie": holding(Borrowed("assets/other", "ball")),
        }
        for missing, clip in cases.items():
            with self.subTest(missing), tempfile.TemporaryDirectory() as folder:
                output = Output(Path(folder))
                output.movie(Movie(PATH, clip))
                with self.assertRaisesRegex(ContentError, f"^{PATH}: .*{missing}"):
                    output.check_named_files()
                output.file(missing, "")
                output.check_named_files()
