"""Plays notes on the General MIDI sound font."""

import struct
from typing import NamedTuple

from .samples import read, run

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS_PER_SECOND = 1000
RING_OUT = 3  # s rendered after the last note, for its echo to die away

# Instruments, as General MIDI programs
PIANO, ELECTRIC_PIANO, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = 0, 4, 8, 9, 10, 11, 12, 13
ACCORDION, NYLON_GUITAR, STEEL_GUITAR, UPRIGHT_BASS, FINGER_BASS, PIZZICATO, HARP = 21, 24, 25, 32, 33, 45, 46
STRINGS, TRUMPET, TUBA, BRASS, CLARINET, FLUTE, WARM_PAD, STEEL_DRUM = 49, 56, 58, 61, 71, 73, 89, 114
DRUMS = -1
DRUM_CHANNEL = 9

# The keys of DRUMS
KICK, RIM, SNARE, CLAP, HAT, HIGH_TOM, TAMBOURINE = 36, 37, 38, 39, 42, 48, 54
HIGH_BONGO, LOW_BONGO, HIGH_BLOCK, LOW_BLOCK, TRIANGLE, SHAKER = 60, 61, 76, 77, 81, 82


class Note(NamedTuple):
    instrument: int
    start: float  # s
    length: float  # s
    key: int
    velocity: int = 80


def play(notes, scratch):
    (scratch / "notes.mid").write_bytes(_midi_file(notes))
    run("fluidsynth", "-niq", "-g", 0.4, "-r", 44100, "-O", "float", "-o", "synth.chorus.active=0",
        "-o", "synth.reverb.room-size=0.5", "-F", scratch / "notes.wav", SOUND_FONT, scratch / "notes.mid")
    return read(scratch / "notes.wav")


def _midi_file(notes):
    melodic = sorted({note.instrument for note in notes} - {DRUMS})
    channels = {instrument: channel for channel, instrument in enumerate(melodic)}
    assert len(channels) <= DRUM_CHANNEL
    note_off, note_on, control, program, reverb_send = 0x80, 0x90, 0xB0, 0xC0, 91
    events = [(0, (program | channel, instrument)) for instrument, channel in channels.items()]
    events += [(0, (control | channel, reverb_send, 50)) for channel in (*channels.values(), DRUM_CHANNEL)]
    played = []
    for note in notes:
        channel = channels.get(note.instrument, DRUM_CHANNEL)
        played.append((round(note.start * TICKS_PER_SECOND), (note_on | channel, note.key, note.velocity)))
        played.append((round((note.start + note.length) * TICKS_PER_SECOND), (note_off | channel, note.key, 0)))
    events += sorted(played)
    events.append((events[-1][0] + RING_OUT * TICKS_PER_SECOND, (0xFF, 0x2F, 0)))

    track, now = b"", 0
    for tick, message in events:
        track += _variable_length(tick - now) + bytes(message)
        now = tick
    ticks_per_beat = TICKS_PER_SECOND // 2  # a file that names no tempo has two beats a second
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, ticks_per_beat, b"MTrk", len(track)) + track


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)
