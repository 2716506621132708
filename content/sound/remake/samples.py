"""Sound as a list of mono samples from -1 to 1, and its ways in and out of the tools."""

import math
import subprocess
from array import array
from itertools import accumulate, chain, repeat
from pathlib import Path

RATE = 22050  # Hz
RAW = ("-t", "f32", "-r", RATE, "-c", 1)  # how sox is told about such a list
LOUDNESS_WINDOW = 0.1  # s; shorter than broadcasting's 0.4, since many sounds here are shorter than that
GATE = 0.01  # windows with less than this share of the loudest one's power are pauses, and do not count


def run(*command, data=None):
    """Runs a tool and returns what it wrote."""
    done = subprocess.run([str(word) for word in command], input=data, capture_output=True, check=False)
    if done.returncode:
        raise RuntimeError(f"{command[0]} failed: {done.stderr.decode(errors='replace')[-1000:]}")
    return done.stdout


def praat(script, *arguments):
    return run("praat_nogui", "--no-pref-files", "--run", Path(__file__).with_name(script), *arguments).decode()


def read(path, effects=""):
    return list(array("f", run("sox", "-R", path, *RAW, "-", *effects.split())))


def write(path, samples, effects=""):
    run("sox", "-R", *RAW, "-", "-b", 16, path, *effects.split(), data=array("f", samples).tobytes())
    return path


def process(samples, effects):
    """Passes the samples through a chain of sox effects."""
    processed = run("sox", "-R", *RAW, "-", *RAW, "-", *effects.split(), data=array("f", samples).tobytes())
    return list(array("f", processed))


def count(seconds):
    return round(seconds * RATE)


def factor(decibels):
    return 10 ** (decibels / 20)


def amplify(samples, decibels):
    gain = factor(decibels)
    return [sample * gain for sample in samples]


def shape(samples, points):
    """Applies a gain that moves in straight lines through (seconds, factor) points, and is level outside them."""
    gains = [points[0][1]] * count(points[0][0])
    for (_, before), (seconds, after) in zip(points, points[1:]):
        steps = count(seconds) - len(gains)
        gains += [before + (after - before) * step / steps for step in range(steps)]
    return [sample * gain for sample, gain in zip(samples, chain(gains, repeat(points[-1][1])))]


def mix(*parts):
    """Adds up (start in seconds, samples) pairs."""
    mixed = [0.0] * max(count(start) + len(samples) for start, samples in parts)
    for start, samples in parts:
        for position, sample in enumerate(samples, count(start)):
            mixed[position] += sample
    return mixed


def amplitude(samples):
    """The root of the mean square."""
    return math.sqrt(sum(sample * sample for sample in samples) / len(samples))


def powers(samples, window, step):
    """The mean square in a window of so many seconds, moved along in steps. Silence follows the samples."""
    size = count(window)
    totals = [0, *accumulate(sample * sample for sample in chain(samples, repeat(0, size)))]
    return [(totals[at + size] - totals[at]) / size for at in range(0, len(samples), count(step))]


def peak(samples):
    """In dB below full scale."""
    return 20 * math.log10(max(map(abs, samples)))


def loudness(samples):
    """In dB below full scale, weighted as the ear hears and without the pauses, after the manner of ITU-R BS.1770."""
    headroom = 12 + peak(samples)
    weighted = process(amplify(samples, -headroom), f"highpass 60 treble 4 1500 pad {LOUDNESS_WINDOW}")
    windows = powers(weighted, LOUDNESS_WINDOW, LOUDNESS_WINDOW / 10)
    threshold = GATE * max(windows)
    sounding = [power for power in windows if power > threshold]
    return 10 * math.log10(sum(sounding) / len(sounding)) + headroom


def at_loudness(samples, decibels):
    return amplify(samples, decibels - loudness(samples))
