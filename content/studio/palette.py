"""The one palette. Drawings use these colours, and white or ink at low opacity for highlights and shade."""

INK = "#3d2c4e"
WHITE = "#ffffff"
CREAM = "#fff4dc"
YELLOW = "#ffd043"
ORANGE = "#ff9440"
RED = "#f2564d"
PINK = "#ff9fb8"
VIOLET = "#a06ee1"
BLUE = "#4a90e2"
SKY = "#aee3f8"
TEAL = "#35c4b5"
GREEN = "#72c850"
BROWN = "#b07447"
GREY = "#b4b9cc"

OUTLINE = 3  # design units, in INK, with round joins and caps


def mix(colour, other, share):
    """`colour` with that share (0 to 1) of `other` stirred in: the calm tints of backgrounds and panels."""
    channels = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)
