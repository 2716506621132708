"""Sound as a list of mono samples from -1 to 1, and its ways in and out of the tools."""

import math
import subprocess
from array import array
from pathlib import Path

RATE = 22050  # Hz
RAW = ("-t", "f32", "-r", RATE, "-c", 1)  # how sox is told about such a list
LOUDNESS_WINDOW = 0.1  # s; shorter than broadcasting's 0.4, since many sounds here are shorter than that
GATE = 0.1  # windows with less than this share of the mean power are pauses, and do not count


def run(*command, data=None):
    """Runs a tool and returns what it wrote."""
    done = subprocess.run([str(word) for word in command], input=data, capture_output=True, check=False)
    if done.returncode:
        raise RuntimeError(f"{command[0]} failed: {done.stderr.decode(errors='replace')}")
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
    return list(array("f", run("sox", "-R", *RAW, "-", *RAW, "-", *effects.split(), data=array("f", samples).tobytes())))


def count(seconds):
    return round(seconds * RATE)


def amplify(samples, decibels):
    factor = 10 ** (decibels / 20)
    return [sample * factor for sample in samples]


def mix(*parts):
    """Adds up (start in seconds, samples) pairs."""
    mixed = [0.0] * max(count(start) + len(samples) for start, samples in parts)
    for start, samples in parts:
        for position, sample in enumerate(samples, count(start)):
            mixed[position] += sample
    return mixed


def powers(samples, seconds):
    """The mean square of each successive window."""
    size = count(seconds)
    return [sum(sample * sample for sample in samples[at:at + size]) / size for at in range(0, len(samples), size)]


def peak(samples):
    """In dB below full scale."""
    return 20 * math.log10(max(map(abs, samples)))


def loudness(samples):
    """In dB below full scale, weighted as the ear hears and without the pauses, after the manner of ITU-R BS.1770."""
    headroom = 12 + peak(samples)
    windows = powers(process(amplify(samples, -headroom), "highpass 60 treble 4 1500"), LOUDNESS_WINDOW)
    threshold = GATE * sum(windows) / len(windows)
    sounding = [power for power in windows if power > threshold]
    return 10 * math.log10(sum(sounding) / len(sounding)) + headroom


def at_loudness(samples, decibels):
    return amplify(samples, decibels - loudness(samples))
