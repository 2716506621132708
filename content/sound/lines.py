"""Everything the characters say."""

from content.words import LETTERS, NUMBERS, SHAPES

NUMBER_NAMES = dict(enumerate("One Two Three Four Five Six Seven Eight Nine Ten".split(), start=1))

COMING_ALIVE = {
    "diamond": "Sparkle and shine, diamond!",
    "boat": "Sail away, little boat!",
    "circle": "Round and round it goes!",
    "moon": "Good night, sleepy moon!",
    "star": "Shine bright, little star!",
    "house": "Knock, knock! Who is home?",
    "heart": "A big heart, just for you!",
}

PHRASES = {
    "intro_letters": "Hello! Let's play with letters!",
    "intro_numbers": "Hello! Let's count together!",
    "intro_shapes": "Hello! Let's find some shapes!",
    "intro_songs": "Hello! Let's sing a song!",
    "bridge": "Let's sing another song!",
    "praise_1": "Well done!",
    "praise_2": "You did it!",
    "praise_3": "Hooray!",
    "praise_4": "That's wonderful!",
    "giggle": "Hee hee hee hee hee!",
    "whee": "Whee!",
    "whoa": "Whoa!",
    "dizzy": "Ooh, so dizzy!",
    "bye": "Bye bye!",
    "lets_go": "Let's go!",
    "hi_there": "Hi there!",
    "wanna_play": "Wanna play?",
}

LOVE = {"wobbet": "I love you!", "tazzle": "I love you, and bananas too!"}


def spoken_lines(character):
    """The text of each line, by its key."""
    lines = {**PHRASES, "love_you": LOVE[character]}
    for letter, word in LETTERS.items():
        lines[f"letter_{letter}"] = f"{letter}. {letter} is for {word}."
        lines[f"word_{word}"] = f"{word.capitalize()}!"
    for number, (_, things) in NUMBERS.items():
        name = NUMBER_NAMES[number]
        lines[f"count_{number}"] = f"{name}!"
        lines[f"number_{number}"] = f"{name}. Let's count the {things}."
        lines[f"total_{number}"] = f"{name} {things}!"
    for shape in SHAPES:
        lines[f"shape_{shape}"] = f"A {shape}. This is a {shape}."
        lines[f"alive_{shape}"] = COMING_ALIVE[shape]
    return lines
