"""Where things lie in a scene's 320 x 568 frame, of which every screen shows y 44 to 524."""

MIDDLE = (160, 284)
BLEED = (-90, -130, 500, 830)  # x, y, width, height: all that the widest and the tallest screens show

# The row of the arrows and the word, in those layers' own units. The engine centres the arrows on the screen when they
# are alone, which is y 490 of the scene. Above a word layer both follow the bottom edge: y 446 of the scene on 2:3
# screens and tablets, and up to 110 lower on tall phones. Any lower, and a 2:3 screen would cut lone arrows off.
BOTTOM_ROW = 446
