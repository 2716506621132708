// Measures sound in the mixer's format.
#pragma once

#include "host/window/Mp3Stream.h"

#include <cmath>
#include <complex>
#include <numbers>

/// How loud a tone is (1 is full scale) during the tenth of a second that begins at `start`.
inline double toneLevel(std::span<const std::int16_t> samples, double hertz, platform::Milliseconds start)
{
    constexpr std::size_t rate = host::Mp3Stream::sampleRate;
    constexpr std::size_t frames = rate / 10;
    constexpr double fullScale = 32768;
    const std::size_t first = rate * static_cast<std::size_t>(start.count()) / std::milli::den;

    std::complex<double> sum;
    for (std::size_t frame = first; frame < first + frames; ++frame) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(frame) / rate;
        sum += std::polar(1.0, phase) * (samples[frame * host::Mp3Stream::channelCount] / fullScale);
    }
    return 2 * std::abs(sum) / frames;
}

// The file TWO_TONES is half a second of the one and half a second of the other, both at half of full scale.
inline constexpr double lowTone = 400;  // Hz
inline constexpr double highTone = 1000;
