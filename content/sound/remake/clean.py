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


def window_sums(samples, size):
    """The energy of each run of so many samples."""
    return np.convolve(np.asarray(samples, np.float64) ** 2, np.ones(size), "valid")


def tail(samples):
    """In dB, how far the last 50 ms are below the loudest 50 ms."""
    sums = window_sums(samples, count(TAIL))
    return 10 * np.log10(sums.max() / max(sums[-1], 1e-20))


def sounding_length(samples, below=QUIETEST_TAIL):
    """Seconds from the first to the last 20 ms window within so many dB of the loudest."""
    size = count(SIBILANT_WINDOW)
    sums = window_sums(samples, size)
    loud = np.flatnonzero(sums > sums.max() * 10 ** (-below / 10))
    return (loud[-1] - loud[0] + size) / RATE


# The de-esser: the sibilants' band is turned down wherever its power in 20 ms would come closer than these to the
# loudest 20 ms of the vowels' band, over the whole recording and within LOCAL of the moment.
DE_ESS_MARGIN = 6  # dB; below MOST_SIBILANCE, for the limiter after it, the encoder and the measurement's own windows
LOCAL_MARGIN = 1.5  # dB under the vowels around a sibilant
LOCAL = 0.3  # s either side
CROSSOVER = 4200  # Hz: the sibilants' band is what a high-pass filter with this cut-off lets through
TAPS = 255  # of the filters, an odd number, so that they delay by a whole number of samples
GAIN_HOLD = 0.01  # s either side that the lowest gain is held, so that a sibilant's onset is caught
GAIN_SMOOTHING = 0.005  # s


def windowed_sinc(cutoff):
    """A linear-phase low-pass filter, made with the math module, so that its taps are the same on any processor."""
    middle = TAPS // 2
    taps = []
    for place in range(TAPS):
        x = place - middle
        ideal = 2 * cutoff / RATE if x == 0 else math.sin(2 * math.pi * cutoff / RATE * x) / (math.pi * x)
        turn = 2 * math.pi * place / (TAPS - 1)
        window = 0.42 - 0.5 * math.cos(turn) + 0.08 * math.cos(2 * turn)  # Blackman's
        taps.append(ideal * window)
    total = sum(taps)
    return np.array([tap / total for tap in taps])


def filtered(samples, taps):
    """The samples through a linear-phase filter, without its delay."""
    from scipy.signal import lfilter

    middle = len(taps) // 2
    return lfilter(taps, [1.0], np.concatenate([samples, np.zeros(middle)]))[middle:]


def hann_mean(values, seconds):
    """The mean of the values in a Hann window of so many seconds about each, as the measurement weighs them."""
    size = count(seconds) | 1
    taps = [math.sin(math.pi * (place + 0.5) / size) ** 2 for place in range(size)]
    total = sum(taps)
    return filtered(values, np.array([tap / total for tap in taps]))


def de_ess(samples):
    """Samples with their sibilants no louder than the vowels around them."""
    from scipy.ndimage import maximum_filter1d, minimum_filter1d

    x = np.asarray(samples, np.float64)
    low = filtered(x, windowed_sinc(CROSSOVER))
    high = x - low
    voiced = filtered(x, windowed_sinc(VOICED[1])) - filtered(x, windowed_sinc(VOICED[0]))
    high_power = hann_mean(high * high, SIBILANT_WINDOW)
    voiced_power = hann_mean(voiced * voiced, SIBILANT_WINDOW)
    around = maximum_filter1d(voiced_power, 2 * count(LOCAL) + 1)
    allowed = np.minimum(voiced_power.max() * 10 ** (-DE_ESS_MARGIN / 10), around * 10 ** (-LOCAL_MARGIN / 10))
    gain = np.sqrt(np.minimum(1, allowed / np.maximum(high_power, 1e-30)))
    gain = hann_mean(minimum_filter1d(gain, 2 * count(GAIN_HOLD) + 1), GAIN_SMOOTHING)
    return list(low + gain * high)


DIED_AWAY = QUIETEST_TAIL + 5  # dB below the loudest 50 ms, for the encoder's sake
RELEASE_STEP = 0.01  # s


def died_away(samples):
    """The sample from which on no 10 ms is within DIED_AWAY of the loudest 50 ms: where the last sound has gone.

    Its sums are running sums, added one after the other, so that they round alike on any processor."""
    sums = np.concatenate([[0.0], np.cumsum(np.asarray(samples, np.float64) ** 2)])
    window, step = count(TAIL), count(RELEASE_STEP)
    loudest = (sums[window:] - sums[:-window]).max() / window
    starts = np.arange(0, len(samples), step)
    ends = np.minimum(starts + step, len(samples))
    blocks = (sums[ends] - sums[starts]) / (ends - starts)
    loud = np.flatnonzero(blocks > loudest * 10 ** (-DIED_AWAY / 10))
    return min(len(samples), int(loud[-1] + 1) * step)
