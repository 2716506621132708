"""What each counted thing does as it is counted. The parts are those of its drawing in art/numbers."""

from .motion import SQUASH, STRETCH, blink, bounce, glide, hold, hop, loop, pulse, settle, spin, swing
from .rig import Act

FRAMES = 14
CAR_RUN = {1: 0, 4: -0.5, 9: 1, 14: 0}

COUNTED_ACTS = {
    "balloon": Act(FRAMES, {2: "squeak"}, {
        "body": pulse(1, 5, **SQUASH) + pulse(3, 14, y=-22, **STRETCH) + swing(3, 14, rotation=9),
        "string": swing(2, 14, 2, rotation=-22),
    }),
    "sock": Act(FRAMES, {3: "boing"}, {"body": hop(5, 11, 28) + pulse(4, 12, x=10, rotation=16)}),
    "car": Act(FRAMES, {2: "honk"}, {
        "body": glide(CAR_RUN, x=22),
        "cab": pulse(3, 9, rotation=-8, y=-8) + settle(8, 14, 1, rotation=6),
        "wheel-back": glide(CAR_RUN, rotation=60),
        "wheel-front": glide(CAR_RUN, rotation=60),
    }),
    "frog": Act(FRAMES, {4: "boing"}, {"body": hop(5, 11, 46), "eyes": blink(1) + blink(10)}),
    "flower": Act(FRAMES, {2: "chime"}, {
        "body": pulse(1, 5, **SQUASH) + pulse(3, 13, **STRETCH),
        "petals": swing(2, 14, rotation=45) + pulse(3, 13, scale=1.22),
    }),
    "bee": Act(FRAMES, {2: "buzz"}, {
        "body": loop(1, 14, 44, 40) + swing(1, 14, rotation=-16),
        "wings": pulse(1, 13, 4, scaleY=0.45),
    }),
    "cupcake": Act(FRAMES, {3: "pop"}, {
        "body": pulse(1, 5, **SQUASH) + pulse(3, 9, **STRETCH),
        "cherry": bounce(3, 11, y=-30) + spin(3, 11),
        "icing": pulse(10, 14, **SQUASH),
    }),
    "butterfly": Act(FRAMES, {2: "sparkle"}, {
        "body": pulse(1, 14, y=-28) + swing(1, 14, rotation=12),
        "wings": pulse(1, 13, 3, scaleX=0.4),
    }),
    "strawberry": Act(FRAMES, {3: "pop"}, {
        "body": hop(5, 11, 30) + swing(4, 12, rotation=12),
        "leaves": settle(5, 14, rotation=-16),
    }),
    "snail": Act(FRAMES, {2: "slide_up"}, {
        "body": pulse(1, 6, scaleX=0.86, scaleY=1.08) + pulse(4, 14, x=12, scaleX=1.14, scaleY=0.95),
        "shell": bounce(5, 11, y=-12) + swing(3, 14, rotation=-9),
        "feelers": hold(3, 13, scaleY=1.3),
    }),
}
