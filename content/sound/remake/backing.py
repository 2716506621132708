"""Plays a song's accompaniment: the band's figures over the chords, the soloist's passages, and a last chord."""

from ..score import chord_keys, fold, key_of, signs
from . import midi
from .midi import Note

SOLO_OCTAVE = 12  # semitones above the written tune
STRUM = 0.009  # s between the notes of a chord
LEGATO = 0.92  # the share of its time for which a note is held
ACCENT = 8  # velocity added on a bar's first beat
LAST_CHORD = 1.5  # s


def figure_keys(sign, chord, lowest):
    if sign == "x":
        return sorted(fold(key, lowest) for key in chord)
    third = chord[1] - chord[0]
    return [fold(chord[0], lowest) + {"1": 0, "3": third, "5": 7, "6": 9, "8": 12, "10": 12 + third}[sign]]


def accompany(score, player, chords, bars, shift):
    """One player's notes, up to the single long one in the last bar."""
    last = signs(player.figure)[0]._replace(start=bars[-1])
    for sign in [sign for bar in bars[:-1] for sign in signs(player.figure, bar)] + [last]:
        start = score.seconds(sign.start)
        length = LAST_CHORD if sign is last else (score.seconds(sign.end) - start) * LEGATO
        chord = [key + shift for key in chord_keys(next(chord.name for chord in chords if chord.end > sign.start))]
        keys = [player.key] if player.instrument == midi.DRUMS else figure_keys(sign.name, chord, player.key)
        for place, key in enumerate(keys):
            velocity = player.velocity + ACCENT * (sign.start % 1 == 0)
            yield Note(player.instrument, start + place * STRUM, length, key, velocity)


def arrange(score, band, transposition):
    """The notes, in the singer's key."""
    shift = fold(transposition, -6)
    placed = list(score.placed())
    chords = [chord for bar, passage in placed for chord in signs(passage.chords, bar)]
    notes = []
    for player in band.players:
        notes += accompany(score, player, chords, range(placed[player.enters][0], round(chords[-1].end)), shift)
    for sign in (sign for bar, passage in placed if not passage.words for sign in signs(passage.tune, bar)):
        start = score.seconds(sign.start)
        length = min(LAST_CHORD, (score.seconds(sign.end) - start) * LEGATO)
        notes.append(Note(band.soloist, start, length, key_of(sign.name) + SOLO_OCTAVE + shift, band.solo_velocity))
    return notes
