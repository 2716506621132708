"""How a character stands at one moment, and moves as series of such poses."""

from dataclasses import dataclass
from typing import NamedTuple

HANGING = -42  # degrees: an arm at rest


class Pose(NamedTuple):
    """Everything that can move on a rig. The defaults are the rest pose; left and right are the viewer's."""

    x: float = 0            # units to the right, shadow and all
    lift: float = 0         # units off the ground
    tall: float = 1         # below 1 squashed, above 1 stretched; the width gives way
    wide: float = 1         # narrows the figure while it turns round
    lean: float = 0         # degrees clockwise, about the feet
    left: float = HANGING   # degrees of the arm above the level
    right: float = HANGING
    reach: float = 1        # the length of the arms
    top: float = 0          # degrees by which the sprout or crest swings
    look: float = 0         # units by which the face slides to the right
    nod: float = 0          # and down
    kick: float = 0         # degrees by which a foot is raised: the right one, or the left when negative
    eyes: str = "open"      # open (they blink by themselves), shut, happy, dizzy, or away (the back is turned)
    mouth: int = 0          # 0 shut to 3 wide open, while nothing is being said
    ease: str = "inOut"     # how the pose is reached from the one before


@dataclass(frozen=True, eq=False)
class Move:
    """`poses` maps times to poses, from time 0 on.

    A move that `loops` ends in the pose it began with. Times are frames, or beats when `beat` gives the frames that
    a beat takes without a song; with a song they follow the song's own beat.
    """

    poses: dict
    loops: bool = False
    beat: float | None = None

    @property
    def length(self):
        return max(self.poses)
