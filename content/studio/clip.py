"""Timelines: clips, and the placements and keyframes on them."""

from .symbols import Symbol

REST = {"x": 0, "y": 0, "scaleX": 1, "scaleY": 1, "rotation": 0, "alpha": 1}


class Placement:
    """One instance of a symbol on a stretch of a clip's frames."""

    def __init__(self, symbol, name, start, end, options):
        self.symbol, self.name, self.start, self.end, self.options = symbol, name, start, end, options
        self.keys = {}

    def key(self, frame, ease="inOut", *, scale=None, **pose):
        """Reaches the pose (x, y, scaleX, scaleY or scale, rotation, alpha) on that frame. Without a pose it holds."""
        if scale is not None:
            pose = {"scaleX": scale, "scaleY": scale, **pose}
        self.keys.setdefault(frame, {}).update(pose, ease=ease)
        return self

    def describe(self, name_of):
        described = {"symbol": name_of(self.symbol), "name": self.name, "from": self.start, "to": self.end}
        described.update(self.options, keys=list(self._changes()))
        return {member: value for member, value in described.items() if value is not None}

    def _changes(self):
        pose = dict(REST)
        for frame, key in sorted(self.keys.items()):
            changed = {name: round(value, 3) for name, value in key.items() if name != "ease" and value != pose[name]}
            pose.update(changed)
            moves = changed and frame != min(self.keys)
            yield {"frame": frame, **changed, **({"ease": key["ease"]} if moves else {})}


class Clip(Symbol):
    """A timeline. Each placement lies above the ones made before it. `frames` may be set once the length is known."""

    def __init__(self, frames=1, class_name=None):
        super().__init__(**{"type": "clip", "class": class_name})
        self.frames = frames
        self.placements, self.labels, self.actions, self.sounds = [], [], [], []

    def place(self, symbol, name=None, *, start=1, end=None, mask=None, input=None, child_input=None, **pose):
        """Places a symbol from `start` to `end` (by default the last frame), in the pose of its first key."""
        placement = Placement(symbol, name, start, end, {"mask": mask, "input": input, "childInput": child_input})
        self.placements.append(placement.key(start, **{"x": symbol.home[0], "y": symbol.home[1], **pose}))
        return placement

    def label(self, frame, name):
        self.labels.append({"frame": frame, "name": name})

    def stop(self, frame):
        self.actions.append({"frame": frame, "do": "stop"})

    def goto(self, frame, target, *, play=True):
        """On `frame`, jumps to `target`: a label or a frame number."""
        self.actions.append({"frame": frame, "do": "gotoAndPlay" if play else "gotoAndStop", "to": target})

    def effect(self, frame, path, volume=1):
        """A sound that plays out once started."""
        self.sounds.append({"frame": frame, "kind": "effect", "file": path, "volume": volume})

    def track(self, frame, path, frames, volume=1):
        """A sound that follows the playhead for that many frames."""
        self.sounds.append({"frame": frame, "kind": "track", "file": path, "frames": frames, "volume": volume})

    def describe(self, name_of):
        lists = {
            "labels": sorted(self.labels, key=lambda label: label["frame"]),
            "actions": self.actions,
            "sounds": self.sounds,
            "layers": [[placement.describe(name_of)] for placement in self.placements],
        }
        return {**self.members, "frames": self.frames, **{name: items for name, items in lists.items() if items}}
