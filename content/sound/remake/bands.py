"""Who accompanies each song, and with what figures.

A figure is one bar in the notation of score.py, repeated over the chords. Its signs are degrees of the chord (1, 3, 5,
6, 8, 10) or "x": the whole chord, or a stroke on a drum. No player doubles the tune, which would blur the words.
"""

from typing import NamedTuple

from . import midi

# The lowest key of each register.
BASS, TENOR, ALTO, TREBLE = 36, 48, 60, 72


class Player(NamedTuple):
    instrument: int
    key: int  # a register, or which drum
    figure: str
    velocity: int
    enters: int = 0  # the passage; players who wait make the song grow


class Band(NamedTuple):
    soloist: int
    solo_velocity: int
    players: tuple


def _drum(key, figure, velocity, enters=0):
    return Player(midi.DRUMS, key, figure, velocity, enters)


BANDS = {
    # Sunny, strummed pop
    "alphabet": Band(midi.GLOCKENSPIEL, 92, (
        Player(midi.UPRIGHT_BASS, BASS, "1 - . 1 5 - . .", 70),
        Player(midi.NYLON_GUITAR, 55, "x - x x - x x -", 53),
        Player(midi.MARIMBA, TREBLE, ". 5 . 3 . 5 . 8", 55, enters=3),
        Player(midi.STRINGS, ALTO, "x x", 36, enters=5),
        _drum(midi.KICK, "x . x .", 66), _drum(midi.RIM, ". x . x", 66),
        _drum(midi.SHAKER, "x x x x x x x x", 53, enters=1), _drum(midi.CLAP, ". x . x", 45, enters=7),
    )),
    # A toy march
    "counting": Band(midi.CLARINET, 74, (
        Player(midi.TUBA, BASS, "1 . . . 5 . . .", 68),
        Player(midi.PIANO, ALTO, ". . x . . . x .", 73),
        Player(midi.PIZZICATO, TENOR, "1 5 3 5", 52, enters=3),
        Player(midi.GLOCKENSPIEL, TREBLE, "8 . 5 .", 53, enters=5),
        _drum(midi.KICK, "x . x .", 66), _drum(midi.SNARE, ". . x . . x x x", 43),
        _drum(midi.HIGH_BLOCK, ". x . x", 50, enters=3),
    )),
    # A rocking six-eight
    "boat": Band(midi.ACCORDION, 104, (
        Player(midi.UPRIGHT_BASS, BASS, "1 - - 1 - 5", 67),
        Player(midi.NYLON_GUITAR, 55, ". x x . x x", 50),
        Player(midi.HARP, ALTO, "1 5 8 10 8 5", 57, enters=3),
        Player(midi.STRINGS, ALTO, "x x", 37, enters=5),
        _drum(midi.SHAKER, "x . x x . x", 48, enters=1), _drum(midi.TRIANGLE, "x .", 52, enters=5),
    )),
    # Swung, on tiptoe
    "rain": Band(midi.VIBRAPHONE, 118, (
        Player(midi.UPRIGHT_BASS, BASS, "1 5 1 3", 68),
        Player(midi.PIZZICATO, 55, ". x . x", 56),
        Player(midi.CELESTA, TREBLE, ". . . 8 . 5 . 3", 59, enters=1),
        Player(midi.ELECTRIC_PIANO, ALTO, "x - - . x - - .", 37, enters=3),
        _drum(midi.HAT, "x . x x x . x x", 66), _drum(midi.LOW_BLOCK, ". . . x", 48, enters=3),
    )),
    # Boogie
    "wiggle": Band(midi.BRASS, 84, (
        Player(midi.FINGER_BASS, 33, "1 1 3 3 5 5 6 5", 67),
        Player(midi.PIANO, ALTO, "x . . x . . x .", 76),
        Player(midi.STEEL_GUITAR, 52, ". x . x . x . x", 44, enters=5),
        _drum(midi.KICK, "x . . x x . . .", 79), _drum(midi.SNARE, ". x . x", 55),
        _drum(midi.HAT, "x x x x x x x x", 70), _drum(midi.CLAP, "x . x .", 62, enters=3),
        _drum(midi.TAMBOURINE, ". x . x", 50, enters=7),
    )),
    # Calypso
    "garden": Band(midi.FLUTE, 82, (
        Player(midi.UPRIGHT_BASS, BASS, "1 - - 5 1 - 5 -", 68),
        Player(midi.NYLON_GUITAR, 55, ". x . x . x x .", 50),
        Player(midi.MARIMBA, ALTO, "1 . 5 8 . 5 . 10", 62, enters=1),
        Player(midi.STEEL_DRUM, 67, "x . . x . . x .", 38, enters=5),
        _drum(midi.SHAKER, "x x x x x x x x", 50), _drum(midi.LOW_BONGO, ". . . x . . x .", 60),
        _drum(midi.HIGH_BONGO, "x . . . . x . x", 50, enters=3),
    )),
    # A lullaby
    "night": Band(midi.MUSIC_BOX, 90, (
        Player(midi.HARP, 43, "1 5 8 10 8 5", 68),
        Player(midi.WARM_PAD, 55, "x", 46),
        Player(midi.CELESTA, TREBLE, ". 5 8", 48, enters=2),
        Player(midi.STRINGS, ALTO, "x", 33, enters=3),
    )),
    # A ballad over a heartbeat
    "heart": Band(midi.CELESTA, 96, (
        Player(midi.FINGER_BASS, 33, "1 - - 1 1 - - -", 54),
        Player(midi.PIANO, TENOR, "1 5 8 10 1 5 8 10", 66),
        Player(midi.ELECTRIC_PIANO, 64, "x x", 34, enters=3),
        Player(midi.STRINGS, ALTO, "x x", 41, enters=5),
        _drum(midi.KICK, "x x . . x x . .", 60), _drum(midi.RIM, ". x . x", 48, enters=5),
    )),
}
