"""The numbers mode: a numeral, and that many things on a board. Each tap counts one more."""

from content.props import backdrop, counted_prop
from content.studio import Clip, Rect, Svg, Text, art
from content.studio.palette import INK, WHITE, YELLOW, mix
from content.words import NUMBERS

from . import layers, motions
from .intros import intro
from .layout import BLEED, MIDDLE
from .pieces import bright, confetti, lettering
from .rules import Role
from .skeleton import PRAISES, Beat, Scene

ROWS = {
    1: (1,), 2: (2,), 3: (1, 2), 4: (2, 2), 5: (2, 3), 6: (3, 3), 7: (2, 3, 2), 8: (3, 2, 3), 9: (3, 3, 3),
    10: (3, 4, 3),
}

CHARACTER_PLACE = (160, 516, .66)
NUMERAL_PLACE = (160, 104)
NUMERAL_SIZE = 124
BOARD_PLACE = (160, 282)
BOARD_ROOM = (274, 212)  # the width and height that the things may take
THING_ROOM = 76  # units across for a thing at its own size, with the air around it
LARGEST_THING = 2.4
BADGE_RADIUS = 12
LARGEST_BADGE = 1.5


def arrangement(number):
    """The scale of the things, and the place of each about the middle of the board, in reading order."""
    rows = ROWS[number]
    across, down = BOARD_ROOM[0] / max(rows), BOARD_ROOM[1] / len(rows)
    places = [((column - (count - 1) / 2) * across, (row - (len(rows) - 1) / 2) * down)
              for row, count in enumerate(rows) for column in range(count)]
    return round(min(across / THING_ROOM, down / THING_ROOM, LARGEST_THING), 2), places


def tally(number, prop, colour):
    """The things: frame n + 1 has n of them counted. The engine keeps the count, so no tilt or tickle can lose it."""
    scale, places = arrangement(number)
    clip = Clip(number + 1)
    clip.stop(1)
    clip.place(Rect(BLEED[0] - BOARD_PLACE[0], BLEED[1] - BOARD_PLACE[1], *BLEED[2:]))
    radius = round(scale * THING_ROOM / 2) - 1
    glow = _popping(Svg(f'<circle r="{radius}" fill="{mix(YELLOW, WHITE, .45)}"/>'))
    for count, (x, y) in enumerate(places, start=1):
        clip.place(glow, start=count + 1, x=x, y=y)
    for count, (x, y) in enumerate(places, start=1):
        clip.place(prop.rest, end=count, x=x, y=y, scale=scale)
        clip.place(_acting_once(prop), start=count + 1, x=x, y=y, scale=scale)
    badge_scale = min(scale, LARGEST_BADGE)
    # As far to the side as the neighbours allow, so as to hide no face.
    aside = min(radius, BOARD_ROOM[0] / max(ROWS[number]) / 2 - BADGE_RADIUS * badge_scale * .8)
    for count, (x, y) in enumerate(places, start=1):
        clip.place(_popping(_badge(count, colour)), start=count + 1, x=x - aside, y=y - radius * .7, scale=badge_scale)
    return clip


def _popping(symbol):
    clip = Clip(max(motions.POP_IN) + 1)
    motions.play(clip.place(symbol), 1, motions.POP_IN)
    clip.stop(clip.frames)
    return clip


def _acting_once(prop):
    clip = Clip(prop.act.frames + 1)
    clip.place(prop.act, end=prop.act.frames)
    clip.place(prop.rest, start=clip.frames)
    clip.stop(clip.frames)
    return clip


def _badge(count, colour):
    badge = Clip()
    badge.place(Svg(f'<circle r="{BADGE_RADIUS}" fill="{WHITE}" stroke="{colour}" stroke-width="2.5"/>'))
    badge.place(Text(str(count), (-20, -20, 40, 40), size=16, bold=True, color=INK, align="center", valign="middle"))
    return badge


def number_scene(character, number, thing):
    colour = bright(number - 1)
    scene = Scene(character, *CHARACTER_PLACE)
    scene.actor(art("scenes/board.svg"), *BOARD_PLACE, fixed=True)
    numeral = scene.actor(lettering(str(number), NUMERAL_SIZE, colour), *NUMERAL_PLACE)
    things = scene.actor(tally(number, counted_prop(thing), colour), *BOARD_PLACE)
    burst = scene.actor(None, *MIDDLE)

    scene.arrival(Beat("talk", f"number_{number}", motions={numeral: motions.SWELL}))
    for count in range(1, number):
        scene.tap(Beat("bounce", f"count_{count}"))
    return scene.finale(
        Beat("bounce", f"count_{number}"),
        Beat("cheer", f"total_{number}", "cheer", {numeral: motions.SWELL, things: motions.SWELL}, {burst: confetti()}),
        Beat("bounce", f"praise_{1 + number % PRAISES}"),
        counter=things)


def movies(character):
    emblems = [lettering(digit, 104, bright(index)) for index, digit in enumerate("123")]
    yield "123/intro", Role.SCENE, intro(character, "intro_numbers", emblems)
    yield "123/1back", Role.SUPPORT, layers.background(backdrop("playroom"))
    for number, (thing, _) in NUMBERS.items():
        yield f"123/{number}", Role.SCENE, number_scene(character, number, thing)
