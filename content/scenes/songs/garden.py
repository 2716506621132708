"""The garden song: a seed is planted, gets sun and rain, and grows into a flower that the bees dance round."""

import math
from itertools import pairwise

from content.cast import Pose
from content.cast.moves import arms
from content.props import counted_prop
from content.studio import Clip, parts

from .. import motions
from ..motions import HOME, Step
from . import steps
from .video import GREETING, extra, sun

SINGER = (84, 488, .84)
BED = (218, 470)  # where the seed goes into the soil
STEM_HEIGHT = 200
LEAVES = ((70, 1), (112, -1))  # height up the stem, and side
FLIGHT = (88, 96)  # the radii of the bees' round
ROUND_BEATS = 4

PRESENT = steps.bob(Pose(tall=1.06, lean=7, right=25, reach=1.25, top=-12, look=8, nod=-3),
                    Pose(tall=.94, lean=3, right=5, reach=1.1, top=8, look=7))
PAT = steps.bob(Pose(x=14, tall=1.02, lean=10, right=15, reach=1.25, top=-10, look=8, nod=3),
                Pose(x=18, tall=.86, lean=17, right=-30, reach=1.3, top=18, look=8, nod=5, ease="in"))
WONDER = steps.sway(arms(10, lean=-6, reach=1.1, top=12, look=-2, nod=-5), 2)
FLAP = {0: arms(25, lift=6, top=8, look=5), .25: arms(-25, lift=10, top=-8, look=5), .5: arms(25, lift=12, look=5),
        .75: arms(-25, lift=8, top=-8, look=5), 1: arms(25, lift=6, top=8, look=5)}
BREEZE = steps.sway(Pose(x=-6, lean=-11, left=30, right=60, reach=1.15, top=-22, kick=25, eyes="happy"), 2)


def _plant(video):
    """The stem comes up a stage on each word, carrying its bud; then it sways in the breeze."""
    _, _, weather, up, _, breeze = video.lines
    art = parts("songs/garden.svg")
    plant = Clip(video.film.frames)
    first = weather["know"] - 3
    stem, head = plant.place(art["stem"], start=first, scaleY=0), plant.place(_head(video), start=first, scale=0)
    stages = zip([weather["know"], up["up"], up["flow"], *up.every("grow")], (26, 60, 100, 134, 168, STEM_HEIGHT))
    unfolded = {}
    for frame, height in stages:
        stem.key(frame - 3).key(frame + 3, "back", scaleY=height / STEM_HEIGHT)
        head.key(frame - 3).key(frame + 3, "back", y=-height, scale=.45 + .55 * height / STEM_HEIGHT)
        unfolded |= {leaf: frame for leaf in LEAVES if leaf not in unfolded and height > leaf[0] + 40}
    for (height, side), frame in unfolded.items():
        plant.place(art["leaf"], start=frame, y=-height + 24, scale=0).key(frame + 6, "back", scaleX=side, scaleY=1)
    plant.stop(plant.frames)

    swaying = video.add(plant, *BED)
    for turn, beat in enumerate(range(0, 12, 2)):
        swaying.move(breeze.beat(beat - 2), breeze.beat(beat), rotation=5 if turn % 2 else -5)
    swaying.move(breeze.beat(10), breeze.beat(12))


def _head(video):
    """A bud, placed on "know", that opens on "flower"."""
    art = parts("songs/garden.svg")
    opens = video.lines[3]["flow"] - video.lines[2]["know"] + 3
    head = Clip(opens + 10)
    head.place(art["bud"], end=opens)
    head.place(art["petals"], start=opens, scale=.3, rotation=-40).key(head.frames, "back", scale=1, rotation=0)
    head.place(art["face"], start=opens, scale=.5).key(opens + 5, "back", scale=1)
    head.stop(head.frames)
    return head


def _seed(video, here, tuck):
    seed = video.pop(here.start, parts("songs/garden.svg")["seed"], 200, 250, 2).on([here["seed"]], motions.SWELL)
    seed.move(here["ti"] - 2, here["ti"] + 4, "back", scale=1.1)
    seed.move(here["round"] - 2, here["round"] + 12, scale=1.7, rotation=360).play(here["round"] + 13, {0: HOME})
    seed.move(tuck.start, tuck["bed"], "bounce", x=BED[0], y=BED[1] - 36, scale=.9)
    for frame, depth in ((tuck["down"], -22), (tuck["un"], -10), (tuck["ground"], 8)):
        seed.move(frame - 2, frame + 3, "out", y=BED[1] + depth, scale=.9 if depth < 0 else .5)
    seed.until(tuck["ground"] + 4)


def _weather(video, line):
    video.pop(line["sun"], sun(), 64, 122, .58).on(map(line.beat, (8, 16, 24, 36)), motions.SWELL)
    for index in range(10):
        start, x = line["rain"] + 3 * index, BED[0] + (-34, 10, -12, 34)[index % 4]
        video.add(extra("drop"), x, 226, start=start).move(start, start + 10, "in", y=BED[1] - 22).until(start + 10)
    cloud = video.pop(line["rain"], parts("songs/weather.svg")["cloud"], BED[0], 204, .72)
    cloud.move(line["know"], line.beat(8.5), "in", x=520).until(line.beat(8.5))


def _bees(video, buzz, breeze):
    """Each flies in on a word to its place round the flower, and they circle it to the end."""
    middle = (BED[0] - 14, BED[1] - STEM_HEIGHT - 6)

    def place(turns):
        angle = math.tau * turns
        return {"x": middle[0] + FLIGHT[0] * math.sin(angle), "y": middle[1] - FLIGHT[1] * math.cos(angle)}

    for index, frame in enumerate(buzz.every("buzz", "bees")):
        bee = video.add(_bee(), -130, 200 + 30 * index, .34, start=frame - 12)
        bee.move(frame - 12, frame + 2, "out", **place(index / 3))
        bee.on([at for at in map(buzz.beat, (2, 4, 6)) if at > frame + 4], motions.HOP)
        for start, end in pairwise(third / 3 for third in range(37)):
            bee.move(breeze.beat(start), breeze.beat(end), "linear", **place(index / 3 + end / ROUND_BEATS))


def _butterfly(video):
    """It crosses the empty garden during the introduction."""
    butterfly = video.add(counted_prop("butterfly").rest, 70, 200, 1.1)
    for beat, (x, y) in enumerate(((100, 150), (140, 220), (180, 160), (220, 220), (270, 170), (350, 200), (460, 150))):
        butterfly.move(video.beat(1.5 + beat), video.beat(2.5 + beat), x=x, y=y, rotation=14 if beat % 2 else -10)
    butterfly.until(video.beat(8.5))


def _bee():
    art = parts("numbers/bee.svg")
    bee = Clip(4)
    bee.place(art["body.wings"]).key(3, "hold", scaleY=.6)
    for name in ("body", "body.eyes"):
        bee.place(art[name])
    return bee


def film(video):
    here, tuck, weather, up, buzz, breeze = video.lines
    art = parts("songs/garden.svg")
    _butterfly(video)
    _weather(video, weather)
    _plant(video)
    _seed(video, here, tuck)
    video.add(art["soil"], *BED).on([tuck["ground"], weather["what"], weather["you"]],
                                    {0: HOME, 2: Step(wide=1.06, tall=.86), 5: Step(tall=1.08), 8: HOME})
    for frame, place in zip(up.every("grow"), ((168, 492), (294, 440), (268, 492))):
        video.pop(frame, counted_prop("flower").rest, *place, .85)
    video.add(video.singer, *SINGER)
    _bees(video, buzz, breeze)
    for index, y in enumerate((226, 310, 204)):
        video.fly(breeze["gar"] + 7 * index, parts("songs/sea.svg")["wind"], (0, y), (90, y - 14), frames=20)
    video.answer_taps(96, 424, extra("heart"))

    video.act(GREETING, "wave")
    video.dance(video.beat(6), steps.SKIP)
    video.dance(here.start, PRESENT, 8)
    video.dance(tuck.start, PAT, 8)
    video.dance(weather.start, WONDER, 7)
    video.dance(up.start, {0: arms(-55, tall=.7, look=6, ease="in"), 2: arms(-30, tall=.82, look=6),
                           3.6: arms(-30, tall=.78, look=6), 4.2: arms(0, tall=.98, top=-12, look=5, ease="back"),
                           4.8: arms(-5, tall=.94, look=5), 5.2: arms(30, tall=1.12, top=12, look=4, ease="back"),
                           5.8: arms(25, tall=1.08), 6.2: arms(65, tall=1.3, reach=1.25, eyes="happy", ease="back"),
                           7.4: arms(55, tall=1.24, reach=1.2, top=-10, eyes="happy")})
    video.dance(buzz.start, FLAP, 6)
    video.dance(buzz.beat(6), steps.flourish(video.character))
    video.dance(breeze.beat(.5), BREEZE, 11)
    video.act(breeze.beat(12), "cheer")
