"""The menu movie: a meadow with both characters, a big picture button for each mode, and the parents' screens."""

from content.cast import perform
from content.studio import Clip, Movie, Rect, art, parts
from content.studio.palette import CREAM, GREEN, INK, SKY, WHITE, YELLOW, mix

from .gate import gate
from .information import information_panel
from .modes import MODES, PICTURES
from .popup import settings_popup
from .web import web_component
from .widgets import (
    FAR, HEIGHT, MIDDLE_X, WIDTH, anchored, at, button, everywhere, group, heading, icon_button, plate,
)

SCENERY = parts("screens/meadow.svg")
GRASS = mix(GREEN, WHITE, 0.5)
VERGE = mix(GREEN, WHITE, 0.3)

TILE_WIDTH, TILE_HEIGHT = 142, 120
TILE_CENTRES = ((84, 236), (236, 236), (84, 364), (236, 364))
TILE_PULL = (26, 36)  # units: how far each tile's anchor leans to the middle of the four, to keep them together
DRIFT_FRAMES = 288
GREETING_FRAMES = 180
PARENT_ROW = 453  # the y of the buttons along the bottom


def _tile(mode, centre):
    colour = MODES[mode]
    name_box = (-TILE_WIDTH / 2, 27, TILE_WIDTH, 26)
    tile = button(group(
        plate(TILE_WIDTH, TILE_HEIGHT, colour, 26),
        Rect(8 - TILE_WIDTH / 2, 8 - TILE_HEIGHT / 2, TILE_WIDTH - 16, 81, CREAM, 18),
        at(PICTURES[mode], y=-12, scale=0.97),
        heading(mode.title(), name_box, 18, color=WHITE, outlineColor=INK, outlineWidth=2, shrink=False),
    ))
    middle = [sum(axis) / len(axis) for axis in zip(*TILE_CENTRES)]
    x, y = (pull if own < all_ else -pull for pull, own, all_ in zip(TILE_PULL, centre, middle))
    return anchored(tile, x, y, TILE_WIDTH / 2 + abs(x), TILE_HEIGHT / 2 + abs(y))


def _sky():
    clouds = Clip(DRIFT_FRAMES)
    for x, y, scale, drift in ((290, 96, 0.75, -24), (22, 112, 0.55, 20), (216, -16, 0.9, -30)):
        cloud = clouds.place(SCENERY["cloud"], x=x, y=y, scale=scale)
        cloud.key(DRIFT_FRAMES // 2, x=x + drift).key(DRIFT_FRAMES, x=x)
    weather = at(SCENERY["sun"], 14, 6)
    weather.place(clouds, "ambient_4")
    sky = Clip()
    sky.place(group(Rect(0, 0, WIDTH, HEIGHT, SKY)), "borders")
    sky.place(anchored(weather, MIDDLE_X, 120), "menuclouds")
    return sky


def _greeter(character, waves_at):
    """Stands and breathes, and waves now and then."""
    wave = perform(character, "wave")
    rests_at = waves_at + wave.frames
    clip = Clip(GREETING_FRAMES)
    clip.place(perform(character, "idle", frames=waves_at - 1), end=waves_at - 1)
    clip.place(wave, start=waves_at, end=rests_at - 1)
    clip.place(perform(character, "idle", frames=GREETING_FRAMES - rests_at + 1), start=rests_at)
    return clip


def _meadow():
    meadow = group(SCENERY["hills"], Rect(-FAR, 200, 2 * FAR, FAR, GRASS))
    meadow.place(_greeter("wobbet", 6), x=106, y=167, scale=0.64)
    meadow.place(_greeter("tazzle", 40), x=216, y=167, scale=0.64)
    return anchored(meadow, MIDDLE_X, 250)


def _first_screen(root):
    """The menu screen fits these each time it is built, so they leave the stage with its frame."""
    def place(symbol, name, x=0, y=0):
        root.place(symbol, name, end=1, x=x, y=y)

    place(anchored(group(SCENERY["verge"]), MIDDLE_X, HEIGHT), "infolience")
    place(anchored(at(art("screens/wordmark.svg"), 59, 16, scale=0.61), MIDDLE_X, 170), "thelogo")
    for number, (mode, centre) in enumerate(zip(MODES, TILE_CENTRES), 1):
        place(_tile(mode, centre), f"playMode{number}", *centre)
    place(icon_button("back", YELLOW), "but_retShelf", 28, 30)
    place(icon_button("globe"), "ovicon", 288, PARENT_ROW)
    # The web viewer covers the pop-up, and the panel covers the advert. The info button closes the panel again.
    place(settings_popup(PARENT_ROW), "settingspopupMenu")
    place(web_component(PARENT_ROW), "thewebComponent")
    place(information_panel(), "theTabs")
    place(Clip(), "mcScreenGrab")
    place(icon_button("info"), "info", 287, 32)


def menu_movie():
    root = Clip(2)
    root.label(1, "firstScreen")
    root.label(2, "secondScreen")
    root.stop(1)
    # The scenery runs off every edge, so the slots for a border around it hold no art.
    root.place(group(Rect(0, 0, WIDTH, HEIGHT)), "borderMask")
    root.place(group(Rect(0, 0, WIDTH, HEIGHT)), "borderOverlay")
    root.place(Clip(), "borderoverlay")
    root.place(Clip(), "bottomborder")
    root.place(_sky(), "ambientClouds", end=1)
    root.place(everywhere(SKY), start=2)
    root.place(_meadow(), "paws")
    _first_screen(root)
    root.place(gate(), "thebabygate")
    return Movie("assets/settings", root)
