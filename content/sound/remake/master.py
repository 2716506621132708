"""The last step of every recording: one loudness, no clipping, MP3, and the timings that the scenes need."""

import math

from .. import FRAME_RATE, RECORDINGS, recording
from .samples import RATE, at_loudness, count, powers, read, run, write

VOICE_LOUDNESS = -18  # dB, of speech and songs
EFFECT_LOUDNESS = -22  # dB; effects often sound while a character speaks
CEILING = 0.66  # of full scale; leaves room for the overshoot that MP3 adds to sharp consonants
LIMITER_RAMP = 0.01  # s for the limiter's gain to go the whole way
CODEC_DELAY = 1105 / RATE  # s of silence that encoding and decoding put in front
MOUTH_STEPS = (0.15, 0.5, 0.85)  # shares of a loud frame's amplitude at which the mouth opens further


def limit(samples):
    """Turns the level down smoothly around each sample that would pass the ceiling."""
    gains = [CEILING / max(abs(sample), CEILING) for sample in samples]
    step = 1 / count(LIMITER_RAMP)
    for _ in ("forwards", "backwards"):
        for position in range(1, len(gains)):
            gains[position] = min(gains[position], gains[position - 1] + step)
        gains.reverse()
    return [sample * gain for sample, gain in zip(samples, gains)]


def decode(name, scratch, folder=RECORDINGS):
    """What a player hears of a recording."""
    run("lame", "--quiet", "--decode", "--decode-mp3delay", -529, folder / f"{name}.mp3", scratch / "decoded.wav")
    return read(scratch / "decoded.wav")


def encode(name, samples, loudness, kilobits, scratch, voiced=True):
    """Writes the recording, and returns its length in frames. A voice's sibilants are turned down where they would
    be louder than its vowels: on a small speaker they hiss."""
    from .clean import de_ess  # which needs numpy, and what reads the recordings' timings does not

    # Each pass makes up what the one before took. The de-esser follows the limiter, which turns the loudest vowels
    # down and leaves a sibilant as it was, and the last pass makes up what the de-esser took.
    passes = 3 if voiced else 2
    for left in reversed(range(passes)):
        samples = limit(at_loudness(samples, loudness))
        samples = de_ess(samples) if voiced and left else samples
    recording(name).parent.mkdir(parents=True, exist_ok=True)
    run("lame", "--quiet", "-t", "-q", 0, "--scale", 1, "-b", kilobits, "--resample", RATE / 1000,
        write(scratch / "master.wav", samples), recording(name))
    return math.ceil(len(decode(name, scratch)) / RATE * FRAME_RATE)


def frame_at(seconds):
    """The frame offset at which a moment of the unencoded sound is heard."""
    return round((seconds + CODEC_DELAY) * FRAME_RATE)


def mouth(voice, frames):
    """A digit for each frame: how far the mouth is open. It opens as far as the next frame's sound already, since a
    voice that starts softly is still starting, and a mouth seen to move late looks dubbed. It ends shut."""
    heard = [0.0] * count(CODEC_DELAY) + voice
    levels = [math.sqrt(power) for power in powers(heard, 1 / FRAME_RATE, 1 / FRAME_RATE)]
    sounding = sorted(level for level in levels if level > max(levels) * MOUTH_STEPS[0])
    loud = sounding[len(sounding) * 4 // 5]
    openings = [sum(level > step * loud for step in MOUTH_STEPS) for level in levels]
    digits = "".join(str(max(now, soon)) for now, soon in zip(openings, openings[1:] + [0]))
    return digits[:frames - 1].ljust(frames, "0")
