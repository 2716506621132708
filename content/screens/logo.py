"""The intro logo: Wobbet hops in, and the letters of the name spring up one after another."""

from content.cast import perform
from content.sound import effect
from content.studio import Clip, Movie, Svg, parts
from content.studio.palette import INK, SKY, WHITE, mix

from .widgets import MIDDLE_X, everywhere, group, words

FRAMES = 60  # 2.5 s at the root movie's rate
LETTER_SCALE, LETTER_LEFT, BASELINE = 0.84, 20, 348
LETTER_DELAY = 3  # frames
LANDING = 11  # the frame on which Wobbet touches down
GROUND = 256
TAGLINE = "Tap, count and sing"
TAGLINE_LANGUAGES = ("us", "qe")


def logo_movie():
    root = Clip(FRAMES)
    root.effect(2, effect("logo").path)
    root.place(everywhere(SKY))
    root.place(Svg(f'<circle cx="{MIDDLE_X}" cy="180" r="104" fill="{mix(SKY, WHITE, 0.6)}"/>'))

    hop = root.place(perform("wobbet", "idle"), end=LANDING, x=MIDDLE_X, y=GROUND, scale=0.1)
    hop.key(LANDING - 4, "out", y=GROUND - 24, scale=1.05).key(LANDING, "in", y=GROUND, scale=1)
    root.place(perform("wobbet", "wave"), start=LANDING + 1, x=MIDDLE_X, y=GROUND)

    for index, letter in enumerate(parts("screens/wordmark.svg").values()):
        start = LANDING + index * LETTER_DELAY
        x = LETTER_LEFT + letter.home[0] * LETTER_SCALE
        root.place(letter, start=start, x=x, y=BASELINE, scale=0.2).key(start + 7, "back", scale=LETTER_SCALE)

    for code in TAGLINE_LANGUAGES:
        line = group(words(TAGLINE, (20, 356, 280, 34), 19, bold=True))
        root.place(line, f"{code}logo", alpha=0).key(30).key(38, alpha=1)
    small_print = words("For little ones, with a grown-up close by", (10, 0, 300, 20), 12, color=mix(INK, SKY, 0.25))
    root.place(group(small_print), "legalLine", y=436)
    return Movie("assets/ovintros/ov_logo", root)
