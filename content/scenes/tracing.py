"""A crayon that draws a shape, along the path with the id "outline" in the shape's drawing."""

import math
import re
import xml.etree.ElementTree as ElementTree
from itertools import pairwise

from content.studio import Clip, ContentError, Svg, art, parts
from content.studio.palette import INK, ORANGE, WHITE

STEP = 4  # units between the points of a line, at most
LINE_WIDTH = 8
PICK_UP_FRAMES = 4
DRAW_FRAMES = 22
FILL_FRAMES = 7


def steps(path):
    """The path as short straight steps (from, to). It may use the absolute commands M, L, Q, C and Z."""
    start = here = None
    for command, numbers in re.findall(r"([A-Za-z])([^A-Za-z]*)", path):
        values = [float(number) for number in numbers.split()]
        if len(values) != {"M": 2, "L": 2, "Q": 4, "C": 6, "Z": 0}.get(command):
            raise ContentError(f'an outline cannot be traced through "{command}{numbers.rstrip()}"')
        points = list(zip(values[::2], values[1::2])) or [start]
        if command == "M":
            start = points[0]
        else:
            controls = [here, *points]
            count = math.ceil(sum(math.dist(*leg) for leg in pairwise(controls)) / STEP)
            yield from pairwise([here, *(_on_curve(controls, (index + 1) / count) for index in range(count))])
        here = points[-1]


def _on_curve(controls, share):
    while len(controls) > 1:
        controls = [(x + (to_x - x) * share, y + (to_y - y) * share) for (x, y), (to_x, to_y) in pairwise(controls)]
    return controls[0]


def drawn(file, shape):
    """The crayon follows a dotted line, and then the symbol `shape` grows to fill it."""
    path = _outline(file)
    clip = _clip()
    clip.place(Svg(f'<path d="{path}" fill="{WHITE}" fill-opacity=".5" stroke="{INK}" stroke-opacity=".5" '
                   'stroke-width="3" stroke-linecap="round" stroke-dasharray="1 8"/>'), end=clip.frames - 3)
    closed = PICK_UP_FRAMES + DRAW_FRAMES
    _draw(clip, path)
    clip.place(shape, start=closed, scale=0).key(clip.frames - 2, "out", scale=1.08).key(clip.frames, scale=1)
    return clip


def retraced(file, shape):
    """The crayon goes once round the symbol `shape`."""
    clip = _clip()
    clip.place(shape)
    _draw(clip, _outline(file))
    return clip


def _outline(file):
    return ElementTree.fromstring(art(file).data).find(".//*[@id='outline']").get("d")


def _clip():
    clip = Clip(PICK_UP_FRAMES + DRAW_FRAMES + FILL_FRAMES)
    clip.stop(clip.frames)
    return clip


def _draw(clip, path):
    """Each frame adds a short stroke of its own, so that only the pixels near the crayon are painted again."""
    line = list(steps(path))
    cuts = [len(line) * index // DRAW_FRAMES for index in range(DRAW_FRAMES + 1)]
    strokes = dict(enumerate((line[first:last] for first, last in pairwise(cuts)), PICK_UP_FRAMES + 1))
    for frame, stroke in strokes.items():
        legs = "".join(f"M{x:.1f} {y:.1f}L{to_x:.1f} {to_y:.1f}" for (x, y), (to_x, to_y) in stroke)
        clip.place(Svg(f'<path d="{legs}" fill="none" stroke="{ORANGE}" stroke-width="{LINE_WIDTH}" '
                       'stroke-linecap="round"/>'), start=frame, end=clip.frames - 3)

    x, y = line[0][0]
    crayon = clip.place(parts("shapes/crayon.svg")["crayon"], x=x, y=y, scale=0).key(PICK_UP_FRAMES, "back", scale=1)
    for frame, stroke in strokes.items():
        x, y = stroke[-1][1]
        crayon.key(frame, "linear", x=x, y=y, rotation=-12 - x / 5)  # leans inwards, to stay on a narrow screen
    crayon.key(clip.frames - 3, "in", y=y - 20, scale=0)
