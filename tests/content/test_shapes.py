"""The crayon keeps to a shape's outline, and the boat stays away once it has sailed."""

import math
import unittest

from content.scenes import shapes, tracing
from content.scenes.layout import BLEED
from content.studio import ContentError


class TracingTest(unittest.TestCase):
    def test_the_line_reaches_every_corner_and_lifts_between_pieces(self):
        line = list(tracing.steps("M0 0 L30 0 L30 40Z M100 0 L110 0"))
        self.assertLessEqual({(30, 0), (30, 40), (0, 0), (110, 0)}, {to for _, to in line})
        self.assertAlmostEqual(sum(math.dist(*step) for step in line), 130)

    def test_the_line_follows_a_curve(self):
        for _, point in tracing.steps("M0 -90 C49.7 -90 90 -49.7 90 0"):
            self.assertAlmostEqual(math.hypot(*point), 90, delta=.1)

    def test_a_path_that_would_be_traced_wrongly_is_an_error(self):
        for path in ("M0 0 l5 5", "M0 0 H5", "M0 0 L5 5 9 9"):
            with self.subTest(path), self.assertRaises(ContentError):
                list(tracing.steps(path))


class BoatTest(unittest.TestCase):
    def test_going_back_to_the_exit_label_does_not_bring_the_boat_back(self):
        scene = shapes.shape_scene("wobbet", 1, "boat")
        start = next(label["frame"] for label in scene.labels if label["name"] == "exit")
        [boat] = [placement for placement in scene.placements
                  if placement.start == start and placement.keys[start]["x"] == shapes.BOAT_PLACE[0]]
        self.assertEqual((boat.end, list(boat.keys)), (scene.frames, [start]))
        self.assertEqual(boat.symbol.actions, [{"frame": boat.symbol.frames, "do": "stop"}])
        [voyage] = boat.symbol.placements
        self.assertLess(voyage.end, boat.symbol.frames)
        stern = voyage.keys[voyage.end]["x"] - 105
        self.assertGreater(shapes.BOAT_PLACE[0] + stern * shapes.SHAPE_SCALE, BLEED[0] + BLEED[2])
