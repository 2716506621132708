"""The timeline that every interactive scene shares: arrival, waiting loop, reactions and exit.

A template says who is on stage and what happens; this module lays that out with the labels that the engine needs.
"""

from dataclasses import dataclass, field

from content import sound
from content.cast import perform
from content.studio import Clip, Rect

from . import motions
from .layout import BLEED

ARM = "addeventsToAllLayers"  # a tap or a tilt disarms the arrows too, and plain "addevents" would leave them so
ARM_AND_SENSE = f"{ARM}_detectmovement"
WAIT = f"wait_{ARM_AND_SENSE}"
FINALE = "finale"
PRAISES = 4  # the lines praise_1 and on, for a finale

NOTICED = 3  # frames that a label needs for the engine to be sure to see it
FIRST_HEARD = 2  # a scene enters its first frame before it is on the stage, where no effect sounds
BREATH = 2  # frames of quiet after a line
EFFECT_VOLUME = .6  # under the voice
TICKLISH = (-58, -135, 116, 140)  # the character's body, in its own units


def tap_label(number):
    return f"tap{number}"


def hot_spot(box=BLEED):
    """An unseen clip that takes the taps in a box, by default the whole screen."""
    clip = Clip()
    clip.place(Rect(*box))
    return clip


@dataclass(eq=False)
class Actor:
    """A thing on stage: the symbol that shows while it rests (None for one that only acts), and its place."""

    symbol: object
    x: float
    y: float
    scale: float = 1
    name: str | None = None
    fixed: bool = False  # takes no part in the entrance, the tilts, the shake and the exit


@dataclass
class Beat:
    """A stretch of a scene. It lasts as long as the longest thing in it, unless `frames` says otherwise."""

    move: object = "idle"  # the character's
    line: str | None = None
    effect: str | None = None
    motions: dict = field(default_factory=dict)  # actor: motion
    acts: dict = field(default_factory=dict)  # actor: a clip that plays in place of its symbol
    frames: int | None = None
    mimed: bool = False  # the mouth moves to the line, but it is not played


class Scene:
    """Add the actors, bottom first, then call `arrival`, `tap` for each tap but the last, and `finale`.

    The character stands in front of all the actors. Every tap on the screen plays the next reaction, and the last
    leads on to the next scene. The answers to tilting, shaking and idleness come by themselves.
    """

    def __init__(self, character, x, y, scale, *, ticklish=True):
        """The character stands at (x, y). A tap on a ticklish one makes it giggle, and does not count."""
        self.character, self.ticklish = character, ticklish
        self.performer = Actor(None, x, y, scale, fixed=True)
        self.actors = []
        self.clip = Clip()
        self.tap_labels = []
        self._beats = []  # (first frame, last frame, beat, the character's performance)
        self._next = 1

    def actor(self, symbol, x, y, scale=1, **options):
        self.actors.append(Actor(symbol, x, y, scale, **options))
        return self.actors[-1]

    def arrival(self, *beats, entrance=None):
        """The actors pop up, or do as the beat `entrance` says. After the beats the scene waits for the child."""
        self.clip.label(1, "1")
        self.clip.label(NOTICED, ARM_AND_SENSE)
        self._play([entrance or Beat(motions=motions.in_turn(self._movers(), motions.POP_IN, gap=2))])
        self.clip.effect(NOTICED, sound.effect("pop").path, EFFECT_VOLUME)
        self._play(beats)
        # A loop and not a stop, because the engine plays a scene on when the app comes back from the background.
        self.clip.label(self._next, WAIT)
        self._play([Beat(frames=perform(self.character, "idle").frames + 1)])
        self.clip.goto(self._next - 1, WAIT)

    def tap(self, *beats):
        """The answer to the next tap. Its first line is always heard out before another tap is taken."""
        self.tap_labels.append(tap_label(len(self.tap_labels) + 1))
        self._reaction(self.tap_labels[-1], beats, deaf=self._line(beats[0]).frames if beats[0].line else 0)

    def finale(self, *beats, exit=None, counter=None):
        """The answer to the last tap, after which the actors leave, or do as the beat `exit` says. Returns the clip.

        `counter` is an actor that takes the taps itself: the engine shows its frame n + 1 after n taps.
        """
        self._standard_reactions()
        self.clip.label(self._next, FINALE)
        self._play(beats)
        # The arrows also send the scene here, stopped, to slide it away: hence a first frame with all in place.
        self.clip.label(self._next, "exit")
        self._play([exit or Beat(motions=dict.fromkeys(self._movers(), motions.POP_OUT))])
        self.clip.frames = self._next - 1

        labels = "_".join([*self.tap_labels, FINALE])
        if counter:
            # The engine sets the count back to 0 with the last label, so one that is never reached follows the finale.
            counter.name = f"hotspotglobalcount_{labels}_exit"
        for actor in [*self.actors, self.performer]:
            self._place(actor)
        if not counter:
            self.clip.place(hot_spot(), f"hotspotlayers_{labels}")
        if self.ticklish:
            performer = self.performer
            self.clip.place(hot_spot(TICKLISH), "hotspot_tickle", x=performer.x, y=performer.y, scale=performer.scale)
        return self.clip

    def _movers(self):
        return [actor for actor in self.actors if actor.symbol and not actor.fixed]

    def _line(self, beat):
        return beat.line and sound.line(self.character, beat.line)

    def _standard_reactions(self):
        def everyone(motion):
            return motions.in_turn(self._movers(), motion, gap=1)

        self._reaction("slideleft", [Beat("lean_left", "whoa", "slide_down", everyone(motions.tipped(-1)))])
        self._reaction("slideright", [Beat("lean_right", "whee", "slide_up", everyone(motions.tipped(1)))])
        self._reaction("shake", [Beat("dizzy", "dizzy", "wobble", everyone(motions.WOBBLE))])
        # The engine plays the prompt, and does not say which: all of them begin much like this one.
        beckon = motions.in_turn(self._movers(), motions.SWELL, gap=5)
        self._reaction("idleAnimation", [Beat("wave", "wanna_play", motions=beckon, mimed=True)])
        if self.ticklish:
            self._reaction("tickle", [Beat("giggle", "giggle")], deaf=sound.line(self.character, "giggle").frames)

    def _reaction(self, label, beats, deaf=0):
        """Plays the beats and returns to the waiting loop. Taps are taken again after `deaf` frames."""
        self.clip.label(self._next, label)
        armed = self._next + max(deaf, NOTICED)
        self._play(beats)
        if armed < self._next - 1:
            self.clip.label(armed, ARM)
        self.clip.goto(self._next - 1, WAIT)

    def _play(self, beats):
        for beat in beats:
            line, start = self._line(beat), self._next
            frames = beat.frames or self._length(beat, line)
            if line and not beat.mimed:
                self.clip.track(start, line.path, min(line.frames, frames))
            if beat.effect:
                self.clip.effect(max(start, FIRST_HEARD), sound.effect(beat.effect).path, EFFECT_VOLUME)
            self._next += frames
            self._beats.append((start, self._next - 1, beat, perform(self.character, beat.move, line, frames)))

    def _length(self, beat, line):
        lengths = [max(motion) + 1 for motion in beat.motions.values()] + [act.frames for act in beat.acts.values()]
        if line:
            lengths.append(line.frames + BREATH)
        if beat.move not in ("idle", "talk") or not lengths:
            lengths.append(perform(self.character, beat.move).frames)
        return max(lengths)

    def _place(self, actor):
        """One placement for each act, and one for each stretch of beats in which the actor rests."""
        resting, step = None, motions.HOME
        for start, end, beat, performance in self._beats:
            act = performance if actor is self.performer else beat.acts.get(actor)
            if not (act or actor.symbol):
                continue
            if act or not resting:
                placement = self.clip.place(act or actor.symbol, actor.name, start=start,
                                            x=actor.x, y=actor.y, scale=actor.scale)
                resting, step = None if act else placement, motions.HOME
            placement.end = end
            motion = beat.motions.get(actor, {0: motions.HOME} if step != motions.HOME else {})
            motion = {offset: step for offset, step in motion.items() if start + offset <= end}
            motions.play(placement, start, motion, actor.x, actor.y, actor.scale)
            step = motion[max(motion)] if motion else step
