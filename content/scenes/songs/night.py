"""The lullaby: the moon climbs, the stars come out, and the singer is tucked up on a cloud and dreams."""

import math

from content.cast import Pose
from content.cast.moves import arms
from content.studio import parts

from ..motions import HOME, Step
from . import steps
from .video import GREETING, extra, group

BED = (160, 470)
MOON = (92, 150)
STARS = ((206, 112, .5), (272, 158, .42), (196, 214, .4), (42, 262, .42), (112, 280, .34))
DREAM = (226, 256)
DREAM_RADIUS = 80
BLANKET_LIFT = {"wobbet": 1, "tazzle": 22}  # as high as leaves the mouth free
BAR = 3  # beats

GLOW = {0: HOME, 10: Step(wide=1.14, tall=1.14, rotation=8), 24: HOME}
ROCKING = steps.sway(Pose(lean=-7, left=-10, right=-35, top=-14, look=-3), BAR)
GAZING = steps.sway(Pose(tall=1.05, lean=-6, left=45, reach=1.15, top=-10, look=-6, nod=-5), BAR)
DROWSY = steps.sway(arms(-55, tall=.95, lean=-5, reach=.8, top=-18, nod=2, eyes="shut"), BAR)
ASLEEP = {0: arms(-60, tall=.9, lean=-9, reach=.6, top=-26, look=-3, nod=3, eyes="shut"),
          BAR: arms(-60, tall=.95, lean=-8, reach=.6, top=-18, look=-3, nod=2, eyes="shut"),
          2 * BAR: arms(-60, tall=.9, lean=-9, reach=.6, top=-26, look=-3, nod=3, eyes="shut")}


def _softly(video, frame, symbol, x, y, scale=1):
    """Nothing pops in a lullaby."""
    return video.add(symbol, x, y, 0, start=frame - 5).move(frame - 5, frame + 7, "out", scale=scale)


def film(video):
    moon, stars, close, dream = video.lines
    art = parts("songs/night.svg")
    x, y = BED

    climbing = video.add(group("songs/night.svg", "moon", "moon-awake"), 58, 304)
    climbing.move(video.beat(3), moon["moon"], x=68, y=250)
    climbing.move(moon["climb"] - 6, moon["sky"] + 14, x=MOON[0], y=MOON[1]).until(close["eyes"] - 1)
    video.add(group("songs/night.svg", "moon", "moon-asleep"), *MOON, start=close["eyes"])
    video.add(art["bank"], 40, 392)

    star = parts("shapes/emblems.svg")["star"]
    coming_out = stars.every("soft", "lit", "tle", "stars", "go")
    for index, (frame, (across, down, scale)) in enumerate(zip(coming_out, STARS, strict=True)):
        shining = _softly(video, frame, star, across + 24, down, scale)
        shining.move(stars["drift"] + 2 * index, stars.beat(12), x=across - 4)
        shining.on([close.beat(2 * index + bars * BAR) for bars in (0, 4, 7)], GLOW)
        if math.dist((across, down), DREAM) < DREAM_RADIUS:
            shining.move(dream.start - 8, dream.start, "in", scale=0).until(dream.start)

    video.add(art["pillow"], x, y)
    video.add(video.singer, x, y - 14)
    blanket = video.add(art["blanket"], x, y - BLANKET_LIFT[video.character], start=close["snug"] - 6)
    blanket.play(close["snug"] - 6, {0: Step(y=30, tall=.3), 16: Step(y=-2), 24: HOME})
    video.add(art["bed"], x, y)

    for index, (across, down, size) in enumerate(((216, 352, .6), (226, 328, 1))):
        _softly(video, dream.start + 3 * index - 3, art["dream-dot"], across, down, size)
    _softly(video, dream.start + 4, art["dream"], *DREAM)
    lamb = _softly(video, dream["lit"], art["lamb"], *DREAM)
    skip = {0: HOME, 9: Step(y=-12, rotation=-8), 18: Step(y=2, rotation=4), 25: HOME}
    lamb.on([dream.beat(BAR * bar) for bar in range(1, 7)], skip)
    for bar in range(4, 7):
        video.fly(dream.beat(BAR * bar - 1), extra("snore"), (104, 380), (70, 322), frames=26, scale=1.1)
    video.answer_taps(x, y - 70, extra("twinkle"))

    video.act(GREETING, "wave")
    video.dance(moon.start, ROCKING, 6)
    video.dance(moon.beat(6), GAZING, 12)
    video.dance(stars.beat(6), ROCKING, 6)
    video.dance(close.start, {0: arms(50, tall=1.12, reach=1.15, top=8)})
    video.dance(close["eyes"], DROWSY, 16)
    video.dance(dream["night"], ASLEEP, 12)
