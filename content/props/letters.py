"""What each letter's object does when it is tapped. The parts are those of its drawing in art/letters."""

from .motion import SQUASH, STRETCH, appear, blink, bounce, glide, hold, hop, loop, pulse, settle, spin, swing
from .rig import Act, spray

# Each list of stops is shared by a body and whatever must keep step with it.
TRAIN_RUN = {1: 0, 9: -0.7, 22: 0.45, 25: 0.45, 38: 0}
VAN_RUN = {1: 0, 7: -0.7, 9: -0.7, 17: 0.45, 24: 0.45, 34: 0}
YO_YO_DROPS = {1: 0, 6: -0.9, 12: 1, 18: -0.9, 24: 1, 30: -0.5, 35: 0}

LETTER_ACTS = {
    # Hops, rocks on its base, and its leaf flutters.
    "apple": Act(38, {4: "boing", 22: "pop"}, {
        "body": hop(5, 16, 34) + swing(18, 34, 2, rotation=10) + pulse(33, 37, **SQUASH),
        "leaf": settle(6, 24, 3, rotation=-28) + settle(22, 37, 2, rotation=20),
    }, spray("heart", 20, (0, -60), (-60, -100), (56, -104), gap=3, frames=12)),
    # Bounces three times, spinning.
    "ball": Act(36, {4: "boing", 17: "boing"}, {
        "body": hop(5, 17, 52) + bounce(18, 27, y=-32) + pulse(26, 30, **SQUASH) + bounce(29, 34, y=-10),
        "panels": spin(4, 34),
    }),
    # Tilts its head, swishes its tail and meows.
    "cat": Act(38, {11: "meow"}, {
        "body": pulse(1, 7, **SQUASH) + hold(5, 34, **STRETCH),
        "head": glide({4: 0, 10: -1, 16: -1, 23: 1, 29: 1, 36: 0}, rotation=12),
        "eyes": blink(10, 20),
        "tail": swing(3, 37, 3, rotation=11) + hold(3, 37, rotation=9),
        "ear-left": pulse(8, 16, 2, rotation=-14),
        "ear-right": pulse(22, 30, 2, rotation=14),
    }, spray("heart", 12, (-50, -50), (-86, -92), (-100, -50), gap=7, frames=16)
        + spray("heart", 16, (50, -50), (88, -90), frames=16)),
    # Waddles to and fro, quacking.
    "duck": Act(36, {2: "quack", 16: "quack"}, {
        "body": swing(2, 35, x=-26) + pulse(18, 35, x=-12) + swing(3, 34, 4, rotation=9) + bounce(3, 34, 8, y=-5),
        "foot-back": swing(3, 34, 4, rotation=22),
        "foot-front": swing(3, 34, 4, rotation=-22),
        "head": pulse(1, 8, rotation=-12) + hold(14, 24, 3, rotation=-16),
        "jaw": pulse(1, 7, rotation=30) + pulse(15, 23, 2, rotation=30),
        "wing": pulse(14, 30, 4, rotation=32),
    }),
    # Rears up, trumpets, and sprays water.
    "elephant": Act(38, {10: "trumpet", 31: "drum"}, {
        "body": pulse(1, 8, **SQUASH) + hold(6, 32, 5, rotation=-13) + pulse(30, 36, **SQUASH),
        "head": pulse(1, 8, rotation=8) + hold(6, 32, 5, rotation=-8),
        "trunk": pulse(8, 28, 3, scale=1.08, rotation=-4),
        "ear": pulse(6, 34, 4, scaleX=0.7),
        "tail": pulse(6, 36, 4, rotation=35),
        "eyes": blink(10, 16),
    }, spray("drop", 9, (36, -92), (-14, -128), (30, -130), (70, -120), (-48, -110), (8, -130), gap=2)),
    # Swims a loop, blowing bubbles.
    "fish": Act(40, {4: "splash", 27: "pop"}, {
        "body": pulse(1, 7, x=-14, scaleX=0.9) + loop(4, 28, 56, 40) + spin(4, 28, -1) + settle(27, 39, rotation=-6),
        "tail": pulse(1, 39, 7, scaleX=0.6),
        "fin": swing(1, 39, 5, rotation=22),
    }, spray("bubble", 22, (88, 6), (90, -76), (106, -44), (96, -20))),
    # Rocks to its own tune.
    "guitar": Act(36, {4: "strum", 18: "strum"}, {
        "body": pulse(1, 6, **SQUASH) + swing(3, 35, 2, rotation=-11) + pulse(16, 21, **SQUASH),
        "strings": settle(4, 17, 4, x=2.5, y=1.5) + settle(18, 31, 4, x=2.5, y=1.5),
    }, spray("note", 4, (-18, 20), (-84, -52), (76, 4), (-44, -88), (92, -28), (-98, -10), gap=4, frames=14)),
    # Tips its brim, hops, and twirls the daisy in its band.
    "hat": Act(40, {4: "slide_up", 17: "boing", 24: "sparkle"}, {
        "body": (pulse(1, 6, **SQUASH) + hold(4, 16, 4, rotation=-16, y=-4) + hop(19, 30, 44)
                 + swing(19, 30, rotation=10)),
        "daisy": spin(22, 38, 2),
    }, spray("star", 22, (30, -60), (92, -84), (70, -118), (104, -40), gap=2)
        + spray("star", 23, (-30, -60), (-88, -90), (-64, -120), (-102, -44), gap=2)),
    # Shivers, hops, and shakes the snow off its top.
    "igloo": Act(40, {2: "wobble", 19: "boing"}, {
        "body": settle(1, 13, 3, scaleX=1.08, scaleY=0.9) + hop(18, 28, 30),
        "snow": pulse(26, 34, scaleX=1.12, scaleY=1.3),
    }, spray("snowflake", 2, (0, -50), (-70, -76), (-22, -100), (30, -98), (74, -70), gap=1, frames=16)
        + spray("snowflake", 24, (-60, 60), (-104, 30), (-90, 70), gap=2, frames=12)
        + spray("snowflake", 24, (60, 60), (104, 30), (92, 70), gap=2, frames=12)),
    # Squeezes upwards twice, and sinks back.
    "jellyfish": Act(40, {5: "wobble", 17: "wobble"}, {
        "body": (pulse(1, 7, **SQUASH) + pulse(5, 13, scaleX=0.82, scaleY=1.12) + pulse(13, 19, **SQUASH)
                 + pulse(17, 25, scaleX=0.82, scaleY=1.12) + glide({5: 0, 11: 0.6, 16: 0.5, 23: 1, 40: 0}, y=-44)),
        "tentacles-back": swing(2, 39, 3, rotation=8),
        "tentacles-front": swing(2, 39, 3, rotation=-10),
        "eyes": blink(4, 6) + blink(16, 6),
    }, spray("bubble", 6, (-40, 50), (-96, -10), (-88, 40), gap=12)
        + spray("bubble", 8, (40, 50), (98, 20), (92, -20), gap=12)),
    # Dips, and swoops round.
    "kite": Act(40, {5: "whoosh", 20: "whoosh"}, {
        "body": pulse(1, 9, x=-12, y=12) + loop(5, 35, 56, 34) + swing(5, 35, rotation=30) + settle(32, 40, rotation=5),
        "tail": swing(3, 40, 3, rotation=-22),
    }),
    # Takes a breath, and roars.
    "lion": Act(36, {10: "roar"}, {
        "body": hold(1, 11, **SQUASH) + hold(8, 30, 3, scale=1.05),
        "head": hold(8, 30, 3, scale=1.16) + swing(10, 28, 3, rotation=7),
        "mane": hold(8, 30, 3, scale=1.1) + swing(10, 30, 3, rotation=-8),
        "mouth": hold(8, 29, 3, scaleX=1.35, scaleY=1.4),
        "muzzle": hold(8, 29, 3, y=-2),
        "eyes": blink(2, 8),
        "tail": swing(6, 35, 3, rotation=10) + hold(6, 35, rotation=8),
    }),
    # Nibbles its cheese, and jumps for joy.
    "mouse": Act(38, {5: "crunch", 23: "squeak"}, {
        "body": hop(24, 33, 34),
        "cheese": hold(1, 21, y=-19) + pulse(5, 17, 3, y=-4),
        "head": pulse(5, 17, 3, y=5),
        "eyes": blink(4, 15),
        "ear-left": settle(22, 37, 3, rotation=-20),
        "ear-right": settle(22, 37, 3, rotation=20),
        "tail": swing(2, 37, 3, rotation=12),
    }, spray("crumb", 6, (0, 10), (-58, 40), (54, 30), (-50, 64), (44, 58), gap=2, frames=10)),
    # Rocks, and its eggs jiggle and hop in turn.
    "nest": Act(40, {2: "wobble", 13: "boing", 21: "boing", 29: "boing"}, {
        "body": settle(1, 12, 3, rotation=7),
        "egg-left": swing(4, 20, 2, rotation=-12) + bounce(13, 20, y=-16),
        "egg-middle": swing(6, 22, 2, rotation=10) + bounce(21, 29, y=-22) + pulse(28, 33, **SQUASH),
        "egg-right": swing(8, 24, 2, rotation=12) + bounce(29, 36, y=-16),
        "leaf": settle(3, 24, 3, rotation=-24),
    }, spray("heart", 28, (0, -36), (-52, -90), (48, -94), gap=2, frames=8)),
    # Looks both ways, and flaps up off its branch.
    "owl": Act(40, {9: "hoot", 23: "whoosh"}, {
        "eyes": glide({1: 0, 4: -1, 7: -1, 11: 1, 14: 1, 17: 0}, x=6) + blink(34),
        "body": swing(1, 17, rotation=-6) + pulse(15, 21, **SQUASH) + hold(19, 35, 7, y=-38) + pulse(34, 39, **SQUASH),
        "wing-left": pulse(18, 36, 3, rotation=110),
        "wing-right": pulse(18, 36, 3, rotation=-110),
        "branch": settle(33, 40, y=5),
    }),
    # Snuffles, and jumps in a puddle.
    "pig": Act(38, {9: "oink", 25: "splash"}, {
        "puddle": appear(15, 37) + pulse(24, 30, scale=1.15),
        "snout": pulse(3, 19, 3, scale=1.16),
        "head": hold(1, 14, rotation=-8),
        "body": hop(16, 25, 42) + swing(16, 25, rotation=-6),
        "ear-left": settle(17, 36, 3, rotation=-22),
        "ear-right": settle(17, 36, 3, rotation=22),
        "tail": swing(2, 37, 6, rotation=22),
        "eyes": blink(24, 9),
    }, spray("drop", 24, (-50, 76), (-108, 30), (-96, 62), gap=1)
        + spray("drop", 24, (40, 76), (100, 34), (88, 64), gap=1)),
    # Curtsies, and waves up stars while her crown hops.
    "queen": Act(40, {2: "chime", 15: "sparkle"}, {
        "body": hold(1, 13, 5, scaleX=1.1, scaleY=0.87) + swing(13, 39, 2, rotation=4),
        "head": hold(1, 13, 5, rotation=9),
        "eyes": blink(3, 9),
        "crown": bounce(11, 21, y=-28) + swing(11, 21, rotation=14) + bounce(21, 25, y=-5),
        "arm-left": pulse(13, 37, 3, rotation=-20),
        "arm-right": swing(13, 37, 4, rotation=16) + hold(13, 37, rotation=10),
    }, spray("star", 15, (62, -12), (104, -58), (66, -84), (112, -6), (92, -88))),
    # Shudders, lifts off, and lands.
    "rocket": Act(40, {2: "rumble", 11: "whoosh"}, {
        "body": (swing(1, 11, 3, x=3) + hold(1, 13, **SQUASH) + glide({10: 0, 17: 1, 25: 1, 36: 0}, y=-46)
                 + pulse(10, 18, **STRETCH) + swing(16, 34, rotation=8) + pulse(35, 40, **SQUASH)),
        "flame": hold(10, 34, scaleX=1.3, scaleY=1.7) + pulse(11, 33, 4, scaleY=1.2),
    }, spray("puff", 6, (-10, 76), (-92, 66), (-60, 72), (-80, 50))
        + spray("puff", 6, (10, 76), (92, 66), (60, 72), (80, 50))),
    # Beams, turns its rays, and sends out sparkles.
    "sun": Act(36, {5: "sparkle"}, {
        "body": pulse(1, 8, scale=0.86) + hold(6, 32, scale=1.06) + swing(8, 32, 2, rotation=9),
        "rays": spin(4, 35) + pulse(7, 31, 3, scale=1.1),
        "eyes": blink(2, 6) + blink(22, 6),
    }, spray("twinkle", 6, (-40, -40), (-100, -90), (-110, 10), (-60, 96), gap=4, frames=16)
        + spray("twinkle", 8, (40, 40), (100, 90), (110, -10), (60, -96), gap=4, frames=16)),
    # Backs up, and chuffs forwards.
    "train": Act(40, {2: "toot", 14: "toot"}, {
        "body": glide(TRAIN_RUN, x=48) + bounce(8, 38, 6, y=-3) + pulse(1, 7, **STRETCH),
        "wheel-big": glide(TRAIN_RUN, rotation=95),
        "wheel-middle": glide(TRAIN_RUN, rotation=162),
        "wheel-front": glide(TRAIN_RUN, rotation=162),
    }, spray("puff", 2, (40, -64), (6, -104)) + spray("puff", 9, (4, -64), (-36, -108))
        + spray("puff", 15, (38, -64), (-4, -112)) + spray("puff", 21, (76, -64), (40, -110), (66, -116), gap=5)),
    # Folds, springs open, and shakes off the rain.
    "umbrella": Act(40, {2: "slide_down", 12: "pop", 17: "splash"}, {
        "canopy": glide({1: 0, 7: 1, 10: 1, 14: -0.2, 18: 0}, scaleX=0.3, scaleY=1.3),
        "body": bounce(11, 21, y=-22) + swing(16, 39, 2, rotation=13),
    }, spray("drop", 16, (-60, -56), (-122, -20), (-104, -80), (-118, 20), gap=5)
        + spray("drop", 18, (60, -56), (110, -30), (96, -84), (108, 24), gap=4)),
    # Revs, dashes, brakes and honks.
    "van": Act(36, {2: "rumble", 18: "honk"}, {
        "body": glide(VAN_RUN, x=46),
        "cab": pulse(7, 16, rotation=-6) + settle(15, 27, rotation=7) + pulse(18, 28, 2, **STRETCH),
        "wheel-back": glide(VAN_RUN, rotation=125),
        "wheel-front": glide(VAN_RUN, rotation=125),
    }, spray("puff", 8, (-110, 56), (-122, 30), (-106, 12), (-94, 44))),
    # Dips, and spouts.
    "whale": Act(38, {8: "splash"}, {
        "body": pulse(1, 10, y=8, **SQUASH) + hold(8, 34, 6, y=-8) + swing(8, 37, 2, rotation=-5),
        "waves": settle(4, 37, 3, scaleY=1.35),
        "spout": pulse(1, 10, scale=0.2) + hold(7, 32, scale=1.45) + pulse(11, 29, 3, scaleX=1.18),
        "tail": swing(6, 37, 3, rotation=14),
        "fin": swing(6, 37, 3, rotation=22),
        "eyes": blink(2, 8),
    }, spray("drop", 10, (-8, -96), (-62, -92), (-36, -56), (-52, -116), gap=6)
        + spray("drop", 12, (60, -96), (106, -84), (96, -40), (98, -112), gap=6)),
    # Plays its own scale.
    "xylophone": Act(36, {6: "xylophone"}, {
        "mallet-left": glide({1: 0, 6: -1, 12: 0.45, 20: 0}, x=34) + hold(2, 16, y=22) + pulse(4, 14, 3, rotation=26),
        "mallet-right": (glide({8: 0, 14: -0.6, 21: 1, 30: 0}, x=32) + hold(11, 26, y=22)
                         + pulse(13, 23, 3, rotation=-26)),
        **{f"bar-{bar}": settle(2 + 3 * bar, 12 + 3 * bar, y=10, scale=1.1) for bar in range(1, 7)},
    }, spray("note", 6, (-56, -30), (-92, -100), (-44, -112), gap=5, frames=14)
        + spray("note", 16, (36, -20), (14, -104), (70, -108), gap=5, frames=14)),
    # Runs down its string and up again.
    "yo-yo": Act(36, {6: "slide_down", 13: "slide_up", 19: "slide_down"}, {
        "body": glide(YO_YO_DROPS, y=40) + pulse(10, 14, **SQUASH) + pulse(22, 26, **SQUASH),
        "string": glide(YO_YO_DROPS, scaleY=1.4),
    }),
    # Rears, and gallops on the spot.
    "zebra": Act(38, {5: "slide_up", 19: "drum", 26: "drum"}, {
        "body": (pulse(1, 7, **SQUASH) + hold(4, 19, 5, rotation=-18) + bounce(19, 33, 2, y=-20)
                 + swing(19, 33, 2, rotation=-6) + pulse(32, 37, **SQUASH)),
        "head": swing(6, 36, 4, rotation=8),
        "leg-front": pulse(6, 18, 2, rotation=-40) + swing(19, 33, 2, rotation=-26),
        "leg-far": pulse(8, 18, 2, rotation=-34) + swing(19, 33, 2, rotation=22),
        "tail": pulse(4, 37, 5, rotation=40),
    }),
}
