"""What the scenes teach. Drawings, moves and spoken lines are all keyed by these words."""

CHARACTERS = ("wobbet", "tazzle")

LETTERS = {
    "A": "apple", "B": "ball", "C": "cat", "D": "duck", "E": "elephant", "F": "fish", "G": "guitar", "H": "hat",
    "I": "igloo", "J": "jellyfish", "K": "kite", "L": "lion", "M": "mouse", "N": "nest", "O": "owl", "P": "pig",
    "Q": "queen", "R": "rocket", "S": "sun", "T": "train", "U": "umbrella", "V": "van", "W": "whale",
    "X": "xylophone", "Y": "yo-yo", "Z": "zebra",
}

# For each number: the thing counted, and what that many are called.
NUMBERS = {
    1: ("balloon", "balloon"), 2: ("sock", "socks"), 3: ("car", "cars"), 4: ("frog", "frogs"),
    5: ("flower", "flowers"), 6: ("bee", "bees"), 7: ("cupcake", "cupcakes"), 8: ("butterfly", "butterflies"),
    9: ("strawberry", "strawberries"), 10: ("snail", "snails"),
}

SHAPES = ("diamond", "boat", "circle", "moon", "star", "house", "heart")

SONGS = ("alphabet", "counting", "boat", "rain", "wiggle", "garden", "night", "heart")
