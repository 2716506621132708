"""The rules that a scene movie must keep, or it skips by or goes dead under a child's finger.

content/README.md gives the reason for each. They are checked on the compiled movie, so they hold for any template.
"""

import enum
import re

from content.studio import ContentError

from .layout import MIDDLE
from .playhead import JUMP, Timeline

# The keywords that the engine reads in frame labels, in the order of its table; a test holds the two together.
KEYWORDS = ("gotoAndPlay", "gotoAndStop", "detectmovement", "slideFinished", "addevents", "addeventsToAllLayers",
            "removeevents", "startTimeouts", "stopTimeouts", "resetGlobalHotSpotCounter", "gonextseq")
SLIDES = ("nextSceneIPad", "prevSceneIPad")
EXITS = ("nextScene", "nextSceneExitAll")
MOVEMENTS = ("slideleft", "slideright", "shake")
ARM_ALL = "addeventsToAllLayers"
LATEST_ARMING = 15  # frames after the start
MOST_TAPS = 10  # counting to ten takes that many


class Role(enum.Enum):
    SCENE = "waits for the child, under the arrows"
    SONG = "plays through by itself"
    SUPPORT = "a background, a word layer or the arrows"


def check(path, document, role):
    """Raises a ContentError that names the movie and every rule that it breaks."""
    movie = _Movie(document)
    by_role = {Role.SCENE: _scene_faults, Role.SONG: _song_faults, Role.SUPPORT: _support_faults}
    faults = [*_label_faults(movie), *_hot_spot_faults(movie), *_sound_faults(movie)] or list(by_role[role](movie))
    if faults:
        raise ContentError(f"{path}: {'; '.join(faults)}")


def _placements(symbol):
    return [placement for layer in symbol.get("layers", []) for placement in layer]


def _is_hot_spot(placement):
    return "hotspot" in placement.get("name", "")


def _labels_of(hot_spot):
    return hot_spot["name"].split("_")[1:]


class _Movie:
    def __init__(self, document):
        self.symbols = document["symbols"]
        self.root = self.symbols[document["root"]]
        self.timeline = Timeline(self.root)
        self.labels = [name for _, name in self.timeline.labels]
        self.hot_spots = list(filter(_is_hot_spot, _placements(self.root)))

    def symbol_of(self, placement):
        """Empty for a symbol of another movie."""
        return self.symbols.get(placement["symbol"], {})

    def variants(self, movement):
        return [label for label in self.labels if re.fullmatch(rf"{movement}\d*", label)]

    def answers(self, movement):
        """Whether the first tilt or shake finds a label. Without a plain one the engine tries the variant "1" first,
        and plays nothing if it is missing."""
        return movement in self.labels or f"{movement}1" in self.labels

    def tap_targets(self):
        """The labels to which taps send the playhead."""
        labels = {label for hot_spot in self.hot_spots for label in _labels_of(hot_spot)} - set(SLIDES)
        return sorted({"exit" if label in EXITS else label for label in labels} & set(self.labels))

    def follow(self, label, reported=None):
        return self.timeline.follow(self.timeline.find(label), reported)


def _sound_faults(movie):
    if any(cue["kind"] == "effect" and cue["frame"] == 1 for cue in movie.root.get("sounds", [])):
        yield "an effect on the first frame is never heard"


def _label_faults(movie):
    timeline = movie.timeline
    if timeline.frames < 2:
        yield "it has one frame, and would end its entry at once"
    if timeline.find("1") != 1:
        yield 'label "1" is not on the first frame'
    if len({frame for frame, _ in timeline.labels}) < len(timeline.labels):
        yield "a frame has two labels"
    targets = [action["to"] for action in timeline.actions.values() if "to" in action]
    for frame, name in timeline.labels:
        if frame >= timeline.frames and any(keyword in name for keyword in KEYWORDS):
            yield f'label "{name}" is on the last frame, where it is never read'
        if (jump := JUMP.search(name)) and jump[2]:
            targets.append(jump[2])
            if any(keyword in jump[2] for keyword in KEYWORDS):
                yield f'label "{name}" has a keyword inside its brackets, which takes effect too'
    yield from (f'a jump leads to "{target}", which is missing' for target in targets if not timeline.find(target))
    if any("detectmovement" in label for label in movie.labels):
        yield from (f'it detects movement but has no "{name}" or "{name}1"' for name in MOVEMENTS
                    if not movie.answers(name))


def _hot_spot_faults(movie):
    nested = [placement for symbol in movie.symbols.values() if symbol is not movie.root
              for placement in _placements(symbol) if _is_hot_spot(placement)]
    yield from (f'"{placement["name"]}" is not a direct child' for placement in nested)
    names = [hot_spot["name"] for hot_spot in movie.hot_spots]
    for hot_spot in movie.hot_spots:
        name, symbol, last = hot_spot["name"], movie.symbol_of(hot_spot), movie.timeline.frames
        if hot_spot.get("from", 1) != 1 or hot_spot.get("to", last) != last:
            yield f'"{name}" is not there from the first frame to the last'
        if names.count(name) > 1:
            yield f'"{name}" names two hot spots'
        if symbol.get("type") != "clip":
            yield f'"{name}" is not a clip'
        elif symbol["frames"] == 1 and not all(_is_unseen(movie.symbol_of(part)) for part in _placements(symbol)):
            yield f'"{name}" has one frame, so its art would vanish while it is disarmed'
        unknown = set(_labels_of(hot_spot)) - {*movie.labels, *SLIDES, *EXITS}
        yield from (f'"{name}" plays "{label}", which is missing' for label in sorted(unknown))


def _is_unseen(symbol):
    return symbol.get("type") == "rect" and "color" not in symbol


def _support_faults(movie):
    for frame, name in movie.timeline.labels:
        if movie.timeline.follow(frame, past_stops=True).ends:
            yield f'played on from "{name}" it ends the entry'


def _song_faults(movie):
    journey = movie.follow("1")
    if not journey.ends:
        yield "it never ends"
    labels = [label for _, label in journey.reports]
    for label, following in zip(labels, [*labels[1:], ""]):
        if "addevents" in label and "stopTimeouts" not in label + following:
            yield f'"stopTimeouts" does not follow "{label}", so idle prompts would talk over the song'
    for label in movie.tap_targets():
        if movie.timeline.tracks & set(movie.follow(label).frames):
            yield f'a tap that plays "{label}" restarts the song'


def _scene_faults(movie):
    arrival = movie.follow("1")
    if arrival.ends or arrival.stops:
        yield "left alone it does not come to a waiting loop"
    if (arrival.first(ARM_ALL) or LATEST_ARMING + 1) > LATEST_ARMING:
        yield f'"{ARM_ALL}" does not come within {LATEST_ARMING} frames'
    if arrival.first("detectmovement") is None:
        yield "it does not answer tilting and shaking"
    if "idleAnimation" not in movie.labels:
        yield 'it has no "idleAnimation"'
    others = [label for name in (*MOVEMENTS, "idleAnimation") for label in movie.variants(name)]
    for label in [*others, *(label for label in movie.tap_targets() if not movie.follow(label).ends)]:
        if not _leads_back(movie, label):
            yield f'"{label}" does not lead back through the arming label to a waiting loop'
    yield from _middle_faults(movie)


def _leads_back(movie, label):
    """Whichever arming label the engine read last, it must be given another to read."""
    journeys = [movie.follow(label, reported) for reported in set(movie.labels) if "addevents" in reported]
    return all(journey.first(ARM_ALL) and journey.first("detectmovement") and not (journey.ends or journey.stops)
               for journey in journeys)


def _middle_faults(movie):
    covering = [hot_spot for hot_spot in movie.hot_spots if _covers(movie, hot_spot, *MIDDLE)]
    if not covering:
        yield "no hot spot covers the middle of the screen"
    elif not any(_leads_on(movie, label) for label in _labels_of(covering[-1])[:MOST_TAPS]):
        yield f"{MOST_TAPS} taps on the middle of the screen do not lead on"


def _leads_on(movie, label):
    label = "exit" if label in EXITS else label
    return label in SLIDES or (label in movie.labels and movie.follow(label).ends)


def _covers(movie, hot_spot, x, y):
    """Whether a rectangle of the hot spot lies over that point on any of its keys."""
    boxes = [movie.symbol_of(part).get("box") for part in _placements(movie.symbol_of(hot_spot))]
    pose = {"x": 0, "y": 0, "scaleX": 1, "scaleY": 1}
    for key in hot_spot.get("keys") or [{}]:
        pose |= key
        for left, top, width, height in filter(None, boxes):
            if (left * pose["scaleX"] < x - pose["x"] < (left + width) * pose["scaleX"]
                    and top * pose["scaleY"] < y - pose["y"] < (top + height) * pose["scaleY"]):
                return True
    return False
