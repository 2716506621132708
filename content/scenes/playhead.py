"""Follows a movie's root timeline as the scene engine would see it, without playing it."""

import bisect
import re
from dataclasses import dataclass, field

JUMP = re.compile(r"(gotoAndPlay|gotoAndStop)[^\[]*\[([^\]]*)\]")


@dataclass
class Journey:
    """What happens when a timeline is left to itself from some frame on."""

    frames: list = field(default_factory=list)  # those passed, in order
    reports: list = field(default_factory=list)  # (ticks since the start, label) for each label that the engine reads
    ends: bool = False  # the entry is over
    stops: bool = False

    def first(self, keyword):
        """The ticks until a label with that keyword is read, or None."""
        return next((tick for tick, label in self.reports if keyword in label), None)


class Timeline:
    """The root clip of a compiled movie."""

    def __init__(self, clip):
        self.frames = clip["frames"]
        self.labels = sorted((label["frame"], label["name"]) for label in clip.get("labels", []))
        self.actions = {action["frame"]: action for action in clip.get("actions", [])}
        self.tracks = {cue["frame"] for cue in clip.get("sounds", []) if cue["kind"] == "track"}

    def find(self, target):
        """The frame of a label or a frame number, or None."""
        if isinstance(target, int):
            return target if 1 <= target <= self.frames else None
        return next((frame for frame, name in self.labels if name == target), None)

    def label_at(self, frame):
        before = bisect.bisect_right(self.labels, frame, key=lambda label: label[0])
        return self.labels[before - 1][1] if before else None

    def follow(self, frame, reported=None, past_stops=False):
        """Plays from a frame until the entry ends, the playhead stops or it has come full circle.

        `reported` is the label that the engine read last. With `past_stops` the playhead is played on at every stop.
        """
        journey, seen = Journey([frame]), set()
        while (frame, reported) not in seen:
            seen.add((frame, reported))
            frame += 1
            journey.frames.append(frame)
            if frame >= self.frames:
                journey.ends = True
                break
            action = self.actions.get(frame)
            if self.label_at(frame) != reported:
                reported = self.label_at(frame)
                journey.reports.append((len(journey.frames) - 1, reported or ""))
                if "gonextseq" in (reported or ""):
                    journey.ends = True
                    break
                if jump := JUMP.search(reported or ""):
                    action = {"do": jump[1], "to": jump[2]}
            if action:
                frame = self.find(action.get("to", frame)) or frame
                if action["do"] != "gotoAndPlay" and not past_stops:
                    journey.stops = True
                    break
        return journey
