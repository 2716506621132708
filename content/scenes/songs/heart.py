"""The heart song: a big heart thumps along, while the singer and a teddy smile, hug and blow a kiss."""

from content.cast import Pose
from content.cast.moves import arms
from content.studio import Clip, art, parts

from .. import motions
from ..motions import HOME, Step
from . import steps
from .video import GREETING, extra

HEART = (160, 196, .85)
SINGER = (102, 480, .9)
TEDDY = (246, 480)
HUG_REACH = 22  # units by which each comes towards the other

THUMP = {0: HOME, 2: Step(wide=1.2, tall=1.16, ease="out"), 5: Step(wide=.96, tall=.97), 8: HOME}
THUMPING = {0: arms(25, tall=.84, reach=1.15, top=16, eyes="happy", ease="in"), .5: arms(-45, tall=1.06, top=-10),
            1: arms(25, tall=.84, reach=1.15, top=16, eyes="happy", ease="in")}
FOND = steps.sway(Pose(lean=-7, left=-5, right=-25, top=-14, look=-2, kick=18), 1)
SMILE = steps.holding(Pose(tall=1.05, lean=6, right=15, reach=1.2, top=-10, look=8, eyes="happy"), 4)
HUGGING = Pose(x=HUG_REACH * 1.4, tall=.96, lean=11, left=10, right=5, reach=1.3, top=14, look=6, eyes="happy")
CUDDLE = {0: HUGGING, 1: HUGGING._replace(lean=4, tall=1.02, top=-10), 2: HUGGING}


def _teddy(video):
    """Its arms open for each hug."""
    bear = parts("songs/teddy.svg")
    hug, cuddles = video.lines[4:6]
    teddy = Clip(video.film.frames)
    teddy.place(bear["body"])
    for side in (-1, 1):
        arm = teddy.place(bear["arm"], x=side * bear["arm"].home[0], scaleX=side)
        for start, end in ((video.lines[1]["smile"], video.lines[1].beat(3.5)), (hug.start, hug["and"]),
                           (cuddles.start, cuddles["you"]), (video.lines[-1]["love"], video.lines[-1].beat(19))):
            arm.key(start - 2).key(start + 4, "back", rotation=-75 * side).key(end).key(end + 5, rotation=0)
    teddy.place(bear["head"])
    teddy.stop(teddy.frames)
    return teddy


def _big_heart(video):
    """It dozes until the first thump, and has wings for the last line."""
    heart, wings, last = parts("shapes/heart.svg"), parts("songs/wings.svg"), video.lines[-1]
    wakes = video.lines[0].start
    clip = Clip(video.film.frames)
    for name, side in (("wing-left", 1), ("wing-right", -1)):
        wing = clip.place(wings[name], start=last["love"], scale=0).key(last["love"] + 5, "back", scale=1)
        for half in range(14, 36):
            wing.key(last.beat(half / 2), rotation=side * (18 if half % 2 else -14))
    clip.place(heart["body"])
    clip.place(heart["body.dozing"], end=wakes - 1)
    clip.place(heart["body.awake"], start=wakes)
    clip.stop(clip.frames)
    return clip


def _hearts(video, frame, origin, targets, gap=3, scale=1.2):
    for index, target in enumerate(targets):
        video.fly(frame + gap * index, extra("heart"), origin, target, frames=18, scale=scale)


def film(video):
    first, smile, second, happy, hug, cuddles, third, love = video.lines
    x, y, _ = HEART
    video.add(art("songs/back-hearts.svg"))
    for line in (first, second, third):
        _hearts(video, line["heart"], (x, y), ((36, 150), (284, 160), (52, 270), (268, 276)), gap=1)
    _hearts(video, love["you"], (x, y), ((30, 110), (290, 290), (130, 70), (30, 290), (290, 130), (200, 70)), 2, 1.6)
    heart = video.add(_big_heart(video), *HEART)
    heart.on(first.every("thump", "heart") + second.every("thump", "heart"), THUMP)
    heart.play(happy.start + 2, motions.WOBBLE).on([happy["be"]], motions.HOP)
    heart.on([hug["hug"], hug["too"], cuddles["you"]], motions.SWELL).on(third.every("thump", "heart"), THUMP)
    heart.on([love["says"], love["i"], love["love"]], THUMP).on([love["you"], love.beat(16)], motions.SWELL)

    video.add(parts("songs/teddy.svg")["shadow"], TEDDY[0] - HUG_REACH / 2, TEDDY[1])
    teddy = video.add(_teddy(video), *TEDDY)
    teddy.on([smile["smile"], happy["hap"], happy["be"]], motions.HOP)
    teddy.move(hug["big"], hug["hug"], x=TEDDY[0] - HUG_REACH, rotation=-9)
    teddy.move(hug["and"], hug["kiss"] - 4, x=TEDDY[0]).play(hug["too"], motions.WOBBLE)
    for beat in range(6):
        teddy.move(cuddles.beat(beat - 1), cuddles.beat(beat), x=TEDDY[0] - HUG_REACH, rotation=-2 if beat % 2 else -9)
    teddy.move(cuddles.beat(6), cuddles.beat(7), x=TEDDY[0])
    teddy.on([*third.every("thump"), love["you"], love.beat(12), love.beat(14), love.beat(16)], motions.HOP)
    video.add(video.singer, *SINGER)

    for side in (-1, 1):
        video.fly(smile["smile"], extra("twinkle"), (TEDDY[0] + 30 * side, 340), (TEDDY[0] + 50 * side, 310))
    _hearts(video, hug["hug"], (172, 380), ((130, 310), (176, 296), (220, 312)))
    video.fly(hug["kiss"], parts("songs/teddy.svg")["kiss"], (130, 416), (226, 392), frames=15, scale=1.2)
    _hearts(video, cuddles["cud"], (172, 380), ((120, 316), (224, 310), (170, 296), (96, 330), (250, 326)), gap=8)
    video.answer_taps(160, 410, extra("heart"))

    video.act(GREETING, "wave")
    video.dance(video.beat(5), FOND)
    video.dance(first.start, THUMPING, 4)
    video.dance(smile.beat(.5), SMILE)
    video.dance(second.start, THUMPING, 4)
    video.dance(happy.start, steps.SKIP)
    video.dance(happy.beat(2), steps.flourish(video.character))
    video.dance(hug.beat(.7), {0: arms(20, tall=1.1, reach=1.3, look=6), 1.3: HUGGING, 2.8: HUGGING})
    video.dance(hug["kiss"], {-.5: Pose(lean=-7, right=40, look=6, eyes="shut"),
                              .3: Pose(lean=10, right=5, reach=1.3, top=-16, look=9, eyes="shut"), 2: Pose(look=7)})
    video.dance(cuddles.start, CUDDLE, 6)
    video.dance(cuddles.beat(7), {0: arms(15, tall=1.06, reach=1.3)})
    video.dance(third.start, THUMPING, 4)
    video.dance(love.beat(.5), FOND, 3)
    video.dance(love["i"], steps.holding(arms(-60, tall=.92, reach=.7, top=10, eyes="shut"), 2))
    video.dance(love["love"], steps.holding(arms(60, tall=1.14, reach=1.2, top=10, eyes="happy"), 2))
    video.dance(love["you"], steps.holding(arms(10, tall=1.05, wide=1.08, reach=1.35, top=-10), 4))
    video.dance(love.beat(12), steps.SKIP, 4)
    video.act(love.beat(16), "cheer")
