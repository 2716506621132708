"""How each shape comes alive when it is tapped. The parts are those of its drawing in art/shapes."""

from .motion import SQUASH, STRETCH, appear, blink, bounce, glide, hold, loop, pulse, spin, swing
from .rig import Act, spray

FRAMES = 48

WAKING = {"dozing": hold(2, 46, 1, scale=0), "awake": appear(1, 47)}
GLINTING = {"glint": pulse(8, 24, scale=1.5, rotation=45)}
BOAT_RUN = {1: 0, 12: -1, 32: 0.3, 47: 0}  # shared by the boat and the wave under it


def _between(start, end):
    """Is there only from `start` to `end`, at its full size throughout."""
    return [({"scale": 0}, lambda frame: not start <= frame <= end)]


SHAPE_ACTS = {
    # Pirouettes, and lands in a shower of twinkles.
    "diamond": Act(FRAMES, {6: "whoosh", 20: "sparkle"}, {
        **WAKING,
        "body": (pulse(1, 8, **SQUASH) + bounce(6, 21, y=-34) + pulse(7, 21, 2, scaleX=0.15) + pulse(20, 26, **SQUASH)
                 + swing(25, 46, 2, rotation=7)),
    }, spray("twinkle", 20, (-30, 30), (-84, 44), (-54, 80), gap=8, frames=16)
        + spray("twinkle", 23, (30, 30), (86, 48), (56, 82), gap=8, frames=16)
        + spray("twinkle", 26, (0, -60), (-40, -110), (44, -104), gap=6, frames=16), GLINTING),
    # Rolls round a loop, and bounces.
    "circle": Act(FRAMES, {5: "slide_up", 20: "slide_down", 35: "boing"}, {
        **WAKING,
        "body": (pulse(1, 7, **SQUASH) + hold(4, 38, 6, scale=0.78) + loop(5, 34, -36, 44) + pulse(34, 40, **SQUASH)
                 + bounce(38, 46, y=-16)),
        "face": spin(6, 34),
    }),
    # Twinkles, and turns a cartwheel in a shower of little stars.
    "star": Act(FRAMES, {3: "sparkle", 24: "chime"}, {
        **WAKING,
        "body": (pulse(2, 22, 2, scale=1.1) + pulse(18, 26, rotation=-14) + spin(23, 41) + bounce(23, 41, y=-30)
                 + pulse(40, 47, **SQUASH)),
    }, spray("twinkle", 4, (-50, -70), (-96, -112), (-110, -60), gap=5, frames=14)
        + spray("twinkle", 6, (50, -70), (98, -108), (112, -56), gap=5, frames=14)
        + spray("star", 24, (-60, -40), (-110, -100), (-126, -20), (-60, -126), frames=17)
        + spray("star", 25, (56, 20), (96, 86), (102, 30), (44, 112), frames=17), GLINTING),
    # Yawns, and rocks itself to sleep under a few twinkles.
    "moon": Act(FRAMES, {3: "slide_down", 18: "chime"}, {
        "body": hold(2, 17, 6, **STRETCH) + swing(15, 47, 1.5, rotation=-12),
        "eyes": blink(4, 42),
        "smile": hold(3, 17, 2, scale=0),
        "yawn": appear(3, 18) + pulse(5, 17, scale=1.3),
    }, spray("snore", 18, (0, 14), (62, -18), (76, -8), (60, -22), gap=7, frames=15)
        + spray("twinkle", 20, (30, -40), (70, -92), (-10, -100), (100, -56), gap=6, frames=14)),
    # Two knocks: the lights go on, the chimney puffs, and the door swings open on the warm hall.
    "house": Act(FRAMES, {2: "pop", 7: "pop", 15: "squeak", 22: "chime"}, {
        "body": pulse(1, 11, 2, scaleX=1.04, scaleY=0.95) + pulse(43, 48, scaleX=1.04, scaleY=0.95),
        "lights": _between(11, 45),
        "door": hold(13, 45, 5, scaleX=0.14),
    }, spray("puff", 10, (49, -96), (14, -136), (32, -138), (4, -130), (24, -140), gap=7, frames=16)
        + spray("heart", 22, (-26, 50), (-70, 10), (-40, -4), (-84, 40), gap=5, frames=16)),
    # Beats, and floats up among little hearts.
    "heart": Act(FRAMES, {2: "boing", 16: "sparkle"}, {
        **WAKING,
        "body": (pulse(1, 13, 2, scale=1.12) + hold(12, 45, 7, y=-30, scale=0.86) + pulse(18, 40, 2, y=-9)
                 + swing(14, 43, 2, rotation=6) + pulse(43, 48, **SQUASH)),
    }, spray("heart", 18, (0, 36), (-62, 58), (66, 62), (-24, 84), (30, 86), gap=4, frames=16), GLINTING),
    # Fills its sails and rides the waves.
    "boat": Act(FRAMES, {3: "toot", 18: "splash", 35: "splash"}, {
        "body": glide(BOAT_RUN, x=24) + swing(2, 47, 2.5, rotation=-8) + pulse(2, 47, 3, y=-6),
        "wave": glide(BOAT_RUN, x=24) + pulse(2, 47, 3, scaleY=1.3),
        "mainsail": pulse(4, 44, 3, scaleX=1.12),
        "jib": pulse(6, 46, 3, scaleX=1.16),
        "flag": swing(1, 48, 6, rotation=14),
    }, spray("drop", 17, (-44, 100), (-68, 70), (-26, 66), gap=1)
        + spray("drop", 35, (70, 100), (50, 68), (94, 72), gap=1),
        {"flag": swing(1, 57, 3, rotation=9), "wave": swing(1, 57, x=4)}),
}
