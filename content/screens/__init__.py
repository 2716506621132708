"""The movies around the scenes: the root movie, the logo, the menu and the controls that lie over a game.

Code finds their clips by instance name and their frames by label, so those names are a contract with src/app.
"""
