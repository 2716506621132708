"""How clean a voice sounds: its sibilants against its vowels, how its last sound dies away, and its pace."""

import math

import numpy as np

from .samples import RATE, count

SIBILANTS = (4500, 10000)  # Hz
VOICED = (200, 4000)
SIBILANT_WINDOW = 0.02  # s
MOST_SIBILANCE = -3  # dB: the loudest sibilant window against the loudest voiced one
TAIL = 0.05  # s
QUIETEST_TAIL = 40  # dB: how far below the loudest window the last one is to be
WINDOW_STEP = 0.005  # s


def band_powers(samples, bands, window):
    """For each band, the power in each window of so many seconds, a step apart."""
    size, step = count(window), count(WINDOW_STEP)
    padded = np.concatenate([np.asarray(samples, np.float64), np.zeros(size)])
    starts = np.arange(0, max(1, len(padded) - size), step)
    frames = padded[starts[:, None] + np.arange(size)] * np.hanning(size)
    spectrum = np.abs(np.fft.rfft(frames, axis=1)) ** 2
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    return [spectrum[:, (hertz >= low) & (hertz < high)].sum(axis=1) for low, high in bands]


def sibilance(samples):
    """In dB, the loudest 20 ms of the sibilants' band against the loudest 20 ms of the vowels' band."""
    high, low = band_powers(samples, (SIBILANTS, VOICED), SIBILANT_WINDOW)
    return 10 * np.log10(high.max() / low.max())


def tail(samples):
    """In dB, how far the last 50 ms are below the loudest 50 ms."""
    size = count(TAIL)
    squares = np.asarray(samples, np.float64) ** 2
    sums = np.convolve(squares, np.ones(size), "valid")
    return 10 * np.log10(sums.max() / max(sums[-1], 1e-20))


def sounding_length(samples, below=QUIETEST_TAIL):
    """Seconds from the first to the last 20 ms window within so many dB of the loudest."""
    size = count(SIBILANT_WINDOW)
    squares = np.asarray(samples, np.float64) ** 2
    sums = np.convolve(squares, np.ones(size), "valid")
    loud = np.flatnonzero(sums > sums.max() * 10 ** (-below / 10))
    return (loud[-1] - loud[0] + size) / RATE

