"""The effects: some are synthesised, some are played on the sound font. All are rounded off for small ears."""

import math
import random

from . import midi
from .midi import Note
from .samples import RATE, amplify, count, mix, peak, process

ATTACK = 0.004  # s; anything faster is heard as a tick
FORMANT_WIDTH = 170  # Hz to either side
HIGHEST_HARMONIC = 4200  # Hz

# Timbres, as the strength of each harmonic
PURE = (1,)
ROUND = (1, 0.25, 0.08)
HOLLOW = (1, 0.05, 0.45, 0.03, 0.15)
REEDY = tuple(1 / harmonic for harmonic in range(1, 13))


def struck(x):
    """An envelope, like those below: the level at x, which goes from 0 to 1 over the sound."""
    return math.exp(-4 * x) * (1 - x)


def held(x):
    return min(1, 12 * x, 5 * (1 - x))


def swell(x):
    return math.sin(math.pi * x) ** 2


def glide(*hertz):
    """A pitch that passes through these, evenly spaced."""
    def pitch(x):
        leg, along = divmod(x * (len(hertz) - 1), 1)
        return hertz[int(leg)] * (hertz[int(leg) + 1] / hertz[int(leg)]) ** along
    return pitch


def quaver(pitch, cycles, depth):
    return lambda x: pitch(x) * (1 + depth * math.sin(math.tau * cycles * x))


def tone(seconds, pitch, envelope, timbre=PURE):
    samples, phase = [], 0
    for position in range(count(seconds)):
        x = position / count(seconds)
        phase += math.tau * pitch(x) / RATE
        wave = sum(strength * math.sin(harmonic * phase) for harmonic, strength in enumerate(timbre, 1))
        samples.append(0.2 * wave * envelope(x) * min(1, position / count(ATTACK)))
    return samples


def noise(seconds, pitch, envelope, width=0.7):
    """Noise in a band around the pitch, through a state-variable filter."""
    chance, samples, low, band = random.Random(count(seconds)), [], 0, 0
    for position in range(count(seconds)):
        x = position / count(seconds)
        tuning = 2 * math.sin(math.pi * pitch(x) / RATE)
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - width * band)
        samples.append(0.2 * band * envelope(x) * min(1, position / count(ATTACK)))
    return samples


def call(seconds, pitch, envelope, *formants):
    """An animal's voice: a buzz whose harmonics are loud where they pass the formants, which move like pitches."""
    def harmonic(number):
        def level(x):
            hertz = number * pitch(x)
            resonance = sum(1 / (1 + ((hertz - formant(x)) / FORMANT_WIDTH) ** 2) for formant in formants)
            return envelope(x) * resonance / math.sqrt(number)
        return tone(seconds, lambda x: number * pitch(x), level)
    return mix(*((0, harmonic(number)) for number in range(1, int(HIGHEST_HARMONIC / pitch(0.5)) + 1)))


def rough(envelope, cycles, depth):
    """The flutter of a growl or a grunt."""
    return lambda x: envelope(x) * (1 - depth * math.sin(math.pi * cycles * x) ** 2)


def repeated(samples, *starts):
    return mix(*((start, samples) for start in starts))


def splash():
    drops = ((0.0, 220), (0.16, 620), (0.27, 840), (0.36, 520), (0.48, 980), (0.58, 730))
    return mix((0, noise(0.7, glide(900, 2400, 1500), struck, 1.1)),
               *((start, amplify(tone(0.09, glide(hertz, 2 * hertz), struck), -6)) for start, hertz in drops))


def quack():
    call = tone(0.19, glide(250, 290, 255, 200), held, tuple(harmonic ** -0.5 for harmonic in range(1, 19)))
    nasal = process(amplify(call, -20), "highpass 500 equalizer 1050 3q 14 equalizer 2300 4q 10")
    return repeated(nasal, 0, 0.27)


def meow():
    """The mouth goes from shut through "ee" and "ah" to "oo"."""
    return call(0.85, quaver(glide(480, 690, 740, 660, 560, 430), 5, 0.012), lambda x: math.sqrt(swell(x)),
                glide(400, 650, 1150, 1150, 800, 500), glide(2300, 2700, 2100, 1600, 1200, 900))


def oink():
    grunt = call(0.24, glide(135, 200, 240, 170), rough(held, 9, 0.7), glide(520, 600, 420, 330),
                 glide(850, 1100, 2000, 2300))
    return repeated(mix((0, grunt), (0, amplify(noise(0.24, glide(700, 1500), rough(swell, 9, 1)), -10))), 0, 0.36)


def roar():
    """A cub's rather than a lion's, so as to frighten nobody."""
    growl = rough(lambda x: min(1, 6 * x, 2 * (1 - x)), 34, 0.75)
    voice = call(1.2, glide(115, 185, 175, 140, 95), growl, glide(420, 780, 800, 650, 420),
                 glide(900, 1300, 1250, 1050, 800))
    return mix((0, voice), (0, amplify(noise(1.2, glide(450, 1000, 850, 420), growl), -3)))


def hoot():
    def hoo(seconds):
        return tone(seconds, quaver(glide(390, 450, 440, 420, 370), 8 * seconds, 0.012),
                    lambda x: math.sqrt(swell(x)), ROUND)
    return mix((0, hoo(0.26)), (0.38, hoo(0.6)))


def trumpet():
    return call(0.9, quaver(glide(330, 560, 620, 610, 590, 470), 24, 0.03), rough(held, 30, 0.35),
                glide(900, 1400, 1100), glide(1900, 2600, 2000))


def toot():
    def whistle(seconds):
        pipes = (tone(seconds, glide(0.95 * hertz, *[hertz] * 5), held, ROUND) for hertz in (466, 587, 698))
        return mix((0, noise(seconds, glide(1400, 1400), held)), *((0, pipe) for pipe in pipes))
    return mix((0, whistle(0.22)), (0.3, whistle(0.5)))


def crunch():
    grains = ((0, 1500), (0.025, 2300), (0.06, 1100), (0.085, 1900), (0.12, 1300))
    bite = mix((0, amplify(tone(0.07, glide(220, 120), struck), -6)),
               *((start, noise(0.07 + start / 5, glide(hertz, 0.7 * hertz), struck)) for start, hertz in grains))
    return repeated(bite, 0, 0.3)


SYNTHESISED = {
    "click": lambda: tone(0.08, glide(900, 620), struck, ROUND),
    "pop": lambda: tone(0.12, glide(300, 800, 1100), struck),
    "boing": lambda: tone(0.6, quaver(glide(170, 330, 390, 410), 9, 0.13), struck, HOLLOW),
    "whoosh": lambda: noise(0.55, glide(350, 1500, 600), swell, 0.45),
    "wobble": lambda: tone(0.7, quaver(glide(370, 300), 5, 0.2), held, ROUND),
    "slide_up": lambda: tone(0.5, quaver(glide(400, 1100), 4, 0.015), held, ROUND),
    "slide_down": lambda: tone(0.5, quaver(glide(1100, 380), 4, 0.015), held, ROUND),
    "honk": lambda: repeated(mix(*((0, tone(0.17, glide(hertz, hertz), held, REEDY[:6])) for hertz in (392, 494))),
                             0, 0.24),
    "squeak": lambda: repeated(tone(0.12, glide(1150, 1750, 1500), swell, ROUND), 0, 0.17),
    "buzz": lambda: tone(0.8, quaver(glide(185, 235, 195, 220), 18, 0.025), held, REEDY),
    # A phone's speaker plays little under 300 Hz, so the rumble has some roar above that.
    "rumble": lambda: mix((0, noise(1.3, glide(110, 190), held)), (0, amplify(noise(1.3, glide(280, 620), swell), -4))),
    "splash": splash,
    "quack": quack,
    "meow": meow,
    "oink": oink,
    "roar": roar,
    "hoot": hoot,
    "trumpet": trumpet,
    "toot": toot,
    "crunch": crunch,
}


def run_of(instrument, keys, step, start=0, length=0.5, velocity=80):
    """The keys one after another, `step` seconds apart."""
    return [Note(instrument, start + place * step, length, key, velocity) for place, key in enumerate(keys)]


# The length in seconds, and the notes
PLAYED = {
    "sparkle": (1.0, run_of(midi.CELESTA, (79, 84, 88, 86, 91, 96), 0.06)),
    "chime": (1.1, run_of(midi.VIBRAPHONE, (79, 84), 0.13, length=0.9) + run_of(midi.CELESTA, (79, 84), 0.13)),
    "drum": (0.8, run_of(midi.DRUMS, (midi.HIGH_BONGO, midi.HIGH_BONGO, midi.LOW_BONGO, midi.HIGH_TOM), 0.12)),
    "strum": (1.5, run_of(midi.NYLON_GUITAR, (55, 59, 62, 67, 71), 0.025, length=0.33)
              + run_of(midi.NYLON_GUITAR, (48, 55, 60, 64, 67, 72), 0.03, 0.36, 1.1)),
    "xylophone": (1.4, run_of(midi.XYLOPHONE, (72, 74, 76, 77, 79, 81, 83, 84), 0.125)),
    "cheer": (1.6, run_of(midi.TRUMPET, (67, 69, 71), 0.13, length=0.11, velocity=65)
              + run_of(midi.BRASS, (60, 64, 67, 72), 0, 0.4, 0.6, 60)
              + run_of(midi.CELESTA, (72, 76, 79, 84, 88, 91), 0.07, 0.4)
              + run_of(midi.DRUMS, (midi.TAMBOURINE, midi.KICK), 0, 0.4, velocity=60)),
    "logo": (1.88, run_of(midi.MARIMBA, (67, 76, 72, 81, 79), 0.15, velocity=95)
             + run_of(midi.PIZZICATO, (48, 53, 55), 0.3, velocity=70)
             + run_of(midi.HARP, (48, 60, 64, 67, 74, 76), 0.03, 0.9, 1, 65)
             + run_of(midi.CELESTA, (84,), 0, 0.9, 1, 100)),
}

EFFECTS = (*SYNTHESISED, *PLAYED)


def make_effect(name, scratch):
    if name in SYNTHESISED:
        samples = SYNTHESISED[name]()
        return process(amplify(samples, -6 - peak(samples)), "lowpass 5000")
    seconds, notes = PLAYED[name]
    return process(midi.play(notes, scratch), f"lowpass 6000 fade h 0 {seconds} 0.4")
