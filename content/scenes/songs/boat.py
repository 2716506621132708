"""The boat song: the singer sails past a gull, over a wave and among fish, home to an island."""

from content.cast import Pose
from content.cast.moves import arms
from content.props import letter_prop
from content.studio import Clip, art, parts

from .. import motions
from ..motions import HOME, Step
from . import steps
from .video import GREETING, extra

BOAT = (150, 400, 1.15)  # the middle of the keel
KEEL = 84  # units from the origin of the boat's drawing down to its keel
OFF_LEFT, OFF_RIGHT = -190, 510

ROCK = steps.sway(Pose(lean=-7, left=5, right=-30, top=14, look=-3), 1)
LOOK_OUT = steps.holding(Pose(tall=1.06, lean=8, right=40, reach=1.2, top=-14, look=8, nod=-4), 2)
BOBBING = steps.bob(arms(25, lift=9, tall=1.1, top=-12, eyes="happy", ease="out"), arms(-30, tall=.86, top=10))


def _vessel(video):
    """The singer stands on deck, between the sail and the hull."""
    boat, sea = parts("shapes/boat.svg"), parts("songs/sea.svg")
    wave, windy = video.lines[2], video.lines[5]
    clip = Clip(video.film.frames)
    flag, sail = (clip.place(boat[name], y=boat[name].home[1] - KEEL) for name in ("body.flag", "body.mainsail"))
    for beat in range(4):
        sail.key(windy.beat(beat), scaleX=1).key(windy.beat(beat + .5), scaleX=1.14)
        flag.key(windy.beat(beat), rotation=-10).key(windy.beat(beat + .5), rotation=12)
    sail.key(windy.beat(4), scaleX=1)
    flag.key(windy.beat(4), rotation=0)
    clip.place(video.singer, x=52, y=-33, scale=.7)
    clip.place(boat["body"], y=0)
    clip.place(sea["wake"], end=wave.start)  # the boat leaves the water to ride the wave
    clip.place(sea["wake"], start=wave["slide"] - 2)
    clip.stop(clip.frames)
    return clip


def _sail(video):
    """Mostly the boat only rises and falls, which is far cheaper to paint than rocking."""
    _, _, wave, fish, bobbing, wind, foam, home = video.lines
    x, y, scale = BOAT
    boat = video.add(_vessel(video), x, y, scale)

    def swell(start, beats, depth, step=1):
        for turn in range(round(beats / step)):
            boat.move(start + round(turn * step * video.sung.beat), start + round((turn + 1) * step * video.sung.beat),
                      y=y if turn % 2 else y - depth)

    swell(video.beat(2), 10, 6)
    boat.move(wave.start - 4, wave["wave"], y=y - 34, rotation=-13).move(wave["wave"], wave["down"], y=y - 46)
    boat.move(wave["down"], wave["slide"], "in", y=y + 6, rotation=11).move(wave["slide"], fish.start, y=y)
    swell(fish.start, 4, 6)
    swell(bobbing.start, 4, 16, step=.5)
    swell(wind.start, 4, 6)
    swell(foam.start, 4, 16, step=.5)
    boat.move(home.start, home["home"], x=x - 34)
    swell(home.beat(4), 4, 5)


def _drift(video, symbol, y, start, end):
    """What the boat sails past goes by from right to left."""
    video.add(symbol, OFF_RIGHT - 60, y, start=start).move(start, end, "linear", x=OFF_LEFT + 60).until(end)


def _gull(video, line):
    sea = parts("songs/sea.svg")
    gull = Clip(8)
    gull.place(sea["gull"])
    gull.place(sea["gull-wing"]).key(5, scaleY=-.6).key(8, scaleY=.8)
    flying = video.add(gull, OFF_RIGHT, 130, start=line.start - 14)
    flying.move(line.start - 14, line["sail"], "out", x=250, y=186)
    flying.on([line["i"], line["too"]], motions.HOP)
    flying.move(line.beat(4), line.beat(6.5), "in", x=OFF_LEFT, y=-40).until(line.beat(6.5))


def _fish(video, line):
    fish = letter_prop("fish").rest
    for index, (x, y) in enumerate(((250, 452), (160, 484), (70, 458))):
        swimmer = video.add(fish, x - 400, y, .4, start=line.start - 10)
        swimmer.move(line.start - 10, line["fish"] + 2 * index, "out", x=x)
        leap = {0: HOME, 4: Step(y=-22, rotation=-20, ease="out"), 9: Step(y=4, rotation=16, ease="in"), 13: HOME}
        swimmer.on([line.beat(2 + index / 2), line.beat(4), line.beat(5), line.beat(6 + index / 2)], leap)
        swimmer.move(line.beat(8), line.beat(10), "in", x=x + 400).until(line.beat(10))


def film(video):
    first, asking, wave, fish, bobbing, wind, foam, home = video.lines
    sea = parts("songs/sea.svg")
    video.add(art("songs/back-sea.svg"))
    for index, start in enumerate(range(GREETING, home.start - 60, 45)):
        _drift(video, sea["ripple"], (470, 318, 520, 440)[index % 4], start, start + 130)
    _drift(video, sea["buoy"], 312, first.start - 30, wave.start)
    video.add(sea["island"], OFF_RIGHT, 340, start=home.start - 8).move(home.start - 8, home["home"], "out", x=272)
    _gull(video, asking)
    _sail(video)

    crest = wave["wave"] + 6
    roller = video.add(sea["wave"], OFF_RIGHT + 30, 424, start=wave.start - 14)
    roller.move(wave.start - 14, crest, "linear", x=170).move(crest, wave["down"], "linear", x=130)
    roller.move(wave["down"], fish.start + 6, "linear", x=OFF_LEFT - 30).until(fish.start + 6)
    _fish(video, fish)
    for index, y in enumerate((230, 290, 190, 260)):
        video.fly(wind.start - 4 + 6 * index, sea["wind"], (-10, y), (84, y - 12), frames=18)
    for index, frame in enumerate(wind.every("sings", "us", "a", "song")):
        video.fly(frame, extra("note"), (170, 230), (186 + 34 * index, 130 + 44 * (index % 2)), frames=20, scale=1.4)
    for index, x in enumerate((50, 250, 110, 200, 70, 270, 150, 230, 40, 180)):
        video.fly(foam.start + 5 * index, sea["foam"], (x, 430), (x - 26, 446 + 18 * (index % 3)), frames=20)
    for index in range(3):
        video.fly(home["home"] + 8 * index, extra("heart"), (270, 240), (236 + 22 * index, 160), frames=22, scale=1.2)
    video.answer_taps(205, 320, extra("bubble"))

    video.act(GREETING, "wave")
    video.dance(first.start, ROCK, 4)
    video.dance(asking.start, LOOK_OUT)
    video.act(asking["and"], "wave")
    video.dance(wave.start, {0: steps.DOWN, 1: arms(55, tall=1.12, lean=-8, reach=1.2, top=-22), 2: arms(40, tall=1.1),
                             3: arms(60, tall=.9, lean=8, top=26, eyes="happy"), 3.6: steps.DOWN})
    video.dance(fish.start, steps.sway(Pose(lean=9, right=-15, reach=1.2, top=14, look=6, nod=5), 1), 4)
    video.dance(bobbing.start, BOBBING, 4)
    video.dance(wind.start, steps.sway(arms(15, lean=9, top=30, eyes="happy"), 1), 4)
    video.dance(foam.start, BOBBING, 4)
    video.dance(home.start, ROCK, 2)
    video.dance(home.beat(2), LOOK_OUT)
    video.act(home.beat(4), "wave")
    video.act(home.beat(6), "cheer")
