"""How the four play modes are shown, in the order of their numbers."""

from content.studio import parts
from content.studio.palette import BLUE, ORANGE, RED, VIOLET

MODES = {"letters": ORANGE, "numbers": BLUE, "songs": VIOLET, "shapes": RED}
PICTURES = parts("screens/modes.svg")
