"""The two characters. `perform` gives a clip of either of them doing a move, and speaking or singing if wanted."""

from .moves import MOVES
from .pose import Move, Pose
from .rig import perform

__all__ = ["MOVES", "Move", "Pose", "perform"]
