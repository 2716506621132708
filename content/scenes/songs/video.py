"""What every song shares: times taken from the recording, things that come and go on them, and the singer's dance."""

import math

from content import sound
from content.cast import MOVES, Move, Pose, perform
from content.studio import Clip, ContentError, Rect, parts

from .. import motions
from ..layout import BLEED

START = 3  # the scene's frame on which the music begins
GREETING = 14  # the film keeps still until this frame: it is shown while the scene slides in, and then starts afresh
LEAD = 3  # frames by which a thing sets off early, so as to be there on its word
DOWNBEAT = 2  # frames into a motion such as HOP at which it is squashed, which belongs on the beat

# Each arms the hot spot and calls off the idle prompts. They take turns, since the engine reads only a changed label.
ARMING = ("addevents_stopTimeouts", "stopTimeouts_addevents")
ARMING_EVERY = 4  # frames
TAP_TARGET = (-70, -85, 140, 170)
ANSWER_FRAMES = 14
ANSWER_VOLUME = .3  # well under the voice


def extra(name):
    """One of the little things that the props throw about too."""
    return parts("letters/extras.svg")[name]


def group(file, *names):
    """Those parts of a drawing, as one still thing."""
    clip = Clip()
    for name in names:
        clip.place(parts(file)[name])
    return clip


def sun():
    return group("letters/sun.svg", "body.rays", "body", "body.eyes")


class Line:
    """A sung line. Its times are frames of the film."""

    def __init__(self, sung, start, end, text):
        self.text, self.start, self._beat = text, start + 1, sung.beat
        self.syllables = [(offset + 1, syllable) for offset, syllable in sung.syllables if start <= offset < end]

    def beat(self, count):
        """The time that many beats into the line."""
        return self.start + round(count * self._beat)

    def every(self, *texts):
        """When any of these syllables is sung. A word that is not there is a mistake: the song has been rewritten."""
        found = [frame for frame, syllable in self.syllables if syllable.lower() in texts]
        if not found:
            raise ContentError(f'"{self.text}" has no syllable "{texts[0]}"')
        return found

    def __getitem__(self, text):
        return self.every(text)[0]


class Thing:
    """Something in a film. Tell it what to do in order of time: a new deed cuts short the one before."""

    def __init__(self, placement, x, y, scale):
        self.placement, self.x, self.y, self.scale = placement, x, y, scale

    def play(self, frame, motion):
        self._cut(frame)
        motions.play(self.placement, frame, motion, self.x, self.y, self.scale)
        return self

    def on(self, frames, motion):
        """Plays the motion so that it lands on each of the frames."""
        for frame in frames:
            self.play(frame - DOWNBEAT, motion)
        return self

    def move(self, start, end, ease="inOut", *, x=None, y=None, scale=None, rotation=0):
        """Goes to a new resting place."""
        self._cut(start)
        self.placement.key(start)
        self.x, self.y, self.scale = (old if new is None else new
                                      for old, new in ((self.x, x), (self.y, y), (self.scale, scale)))
        self.placement.key(end, ease, x=self.x, y=self.y, scale=self.scale, rotation=rotation)
        return self

    def leave(self, frame, motion=motions.POP_OUT):
        """Is gone by that frame."""
        return self.play(frame - max(motion), motion).until(frame)

    def until(self, frame):
        self.placement.end = frame
        return self

    def _cut(self, frame):
        keys = self.placement.keys
        if any(at > frame for at in keys):
            self.placement.keys = {at: key for at, key in keys.items() if at < frame}
            motions.play(self.placement, frame, {0: motions.HOME}, self.x, self.y, self.scale)
            self.placement.keys[frame]["ease"] = "inOut"


class Video:
    """One character's film of one song. Things lie above those added before them."""

    def __init__(self, character, name):
        self.character, self.sung = character, sound.song(character, name)
        self.lines = [Line(self.sung, *line) for line in self.sung.lines]
        self.film = Clip(self.sung.frames + 1)
        self.poses = {1: Pose()}
        self.singer = Clip()  # to be placed like any other thing; it is filled in once the dance is known
        self._hot_spot = None

    def beat(self, count):
        """The time that many beats into the song."""
        return 1 + self.sung.first_beat + round(count * self.sung.beat)

    def add(self, symbol, x=0, y=0, scale=1, *, start=1):
        """A thing that is simply there, from that frame on."""
        return Thing(self.film.place(symbol, start=start, x=x, y=y, scale=scale), x, y, scale)

    def pop(self, frame, symbol, x, y, scale=1):
        """A thing that pops up on that frame."""
        return self.add(symbol, x, y, scale, start=frame - LEAD).play(frame - LEAD, motions.POP_IN)

    def fly(self, frame, symbol, origin, target, frames=14, scale=1):
        """A thing that appears at `origin`, drifts to `target` and dwindles away."""
        placement = self.film.place(symbol, start=frame, end=frame + frames, x=origin[0], y=origin[1], scale=scale / 3)
        x, y = (at + (to - at) * .85 for at, to in zip(origin, target))
        placement.key(frame + frames - 4, "out", x=x, y=y, scale=scale)
        placement.key(frame + frames, "linear", x=target[0], y=target[1], scale=0)

    def once(self, frame, clip, x, y, scale=1):
        """A clip that plays through and is gone."""
        self.add(clip, x, y, scale, start=frame).until(frame + clip.frames - 1)

    def notes(self, y, first_hop, gone, start=None):
        """Three big notes that hop in turn, for a passage with nothing else to show."""
        for index, note in enumerate(parts("scenes/notes.svg").values()):
            x = 70 + 90 * index
            thing = self.pop(start + 2 * index, note, x, y) if start else self.add(note, x, y)
            thing.on([first_hop + round(index * self.sung.beat)], motions.HOP).leave(gone)

    def dance(self, start, figure, beats=None):
        """The singer dances a figure from that frame, once, or over and over for that many beats."""
        for first in range(0, beats, round(max(figure))) if beats else [0]:
            for time, pose in figure.items():
                if not beats or first + time <= beats:
                    self._pose(start + round((first + time) * self.sung.beat), pose)

    def act(self, start, move):
        """The singer does one of its own moves."""
        for time, pose in MOVES[self.character][move].poses.items():
            self._pose(start + time, pose)

    def _pose(self, frame, pose):
        self.poses = {at: earlier for at, earlier in self.poses.items() if at < frame}
        self.poses[frame] = pose

    def answer_taps(self, x, y, symbol):
        """A tap around that point sets a few of these flying. Anywhere else it gets the app's own sparkle."""
        self._hot_spot = (_tap_target(symbol), x, y)

    def scene(self):
        # The mouth is left to the poses once the words are over.
        voice = sound.Line(self.sung.path, self.sung.frames, self.sung.text,
                           self.sung.loudness[:self.sung.lines[-1][1] + 3])
        dance = Move({frame - 1: pose for frame, pose in self.poses.items()})
        self.singer.place(perform(self.character, dance, voice, self.film.frames))
        self.film.stop(self.film.frames)

        clip = Clip(START + self.sung.frames)
        clip.label(1, "1")
        for turn, frame in enumerate(range(START, clip.frames - ARMING_EVERY, ARMING_EVERY)):
            clip.label(frame, ARMING[turn % 2])
        clip.track(START, self.sung.path, self.sung.frames)
        clip.place(Rect(*BLEED))  # a press that meets nothing would get no sparkle
        clip.place(self.film, end=START - 1)
        clip.place(self.film, start=START)
        target, x, y = self._hot_spot
        clip.place(target, "hotspot", x=x, y=y)
        return clip


def _tap_target(symbol):
    """A hot spot that names no label, so the song plays on. The answer is on the frame that a release brings up."""
    answer = Clip(ANSWER_FRAMES + 1)
    for index, degrees in enumerate((-64, -32, 0, 32, 64)):
        across, up = math.sin(math.radians(degrees)), -math.cos(math.radians(degrees))
        flying = answer.place(symbol, end=ANSWER_FRAMES, x=50 * across, y=50 * up, scale=.4)
        flying.key(8 + index % 2, "out", x=100 * across, y=108 * up, scale=1.15, rotation=degrees / 3)
        flying.key(ANSWER_FRAMES, "in", scale=0)
    answer.effect(1, sound.effect("sparkle").path, ANSWER_VOLUME)
    answer.stop(answer.frames)

    button = Clip(3)
    button.place(Rect(*TAP_TARGET))
    button.place(answer, start=3)
    button.label(2, "down")
    button.label(3, "up")
    button.stop(1)
    return button
