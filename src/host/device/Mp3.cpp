#include "host/device/Mp3.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace host {

namespace {

constexpr std::size_t headerSize = 4;  // bytes

struct Frame {
    std::size_t size = 0;  // bytes
    unsigned samples = 0;
    unsigned sampleRate = 0;  // Hz
};

/// Big-endian; bytes beyond the end count as none.
std::uint32_t number(std::string_view bytes, std::size_t start, std::size_t count, unsigned bitsPerByte = 8)
{
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(start, bytes.size()), count))
        value = value << bitsPerByte | static_cast<unsigned char>(byte);
    return value;
}

/// The layer III frame that these bytes begin with, if it is whole.
std::optional<Frame> frameAt(std::string_view bytes)
{
    using Bitrates = std::array<unsigned, 16>;  // kbit/s
    static constexpr Bitrates version1Bitrates{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr Bitrates laterBitrates{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static constexpr std::array<unsigned, 4> version1Rates{44'100, 48'000, 32'000, 0};
    static constexpr std::array<unsigned, 4> rateDivisors{4, 0, 2, 1};  // versions 2.5, reserved, 2 and 1
    constexpr std::uint32_t syncAndLayerMask = 0xffe60000;
    constexpr std::uint32_t syncAndLayer3 = 0xffe20000;

    const std::uint32_t header = number(bytes, 0, headerSize);
    const unsigned divisor = rateDivisors[header >> 19U & 3U];
    const unsigned kilobits = (divisor == 1 ? version1Bitrates : laterBitrates)[header >> 12U & 15U];
    const unsigned baseRate = version1Rates[header >> 10U & 3U];
    if ((header & syncAndLayerMask) != syncAndLayer3 || divisor == 0 || kilobits == 0 || baseRate == 0)
        return std::nullopt;

    const unsigned samples = divisor == 1 ? 1152 : 576;
    const unsigned sampleRate = baseRate / divisor;
    const std::size_t size = samples / 8 * kilobits * 1000 / sampleRate + (header >> 9U & 1U);
    return size <= bytes.size() ? std::optional(Frame{size, samples, sampleRate}) : std::nullopt;
}

std::string_view withoutLeadingTag(std::string_view bytes)
{
    constexpr std::size_t tagHeaderSize = 10;
    const std::size_t tagSize = bytes.starts_with("ID3") ? tagHeaderSize + number(bytes, 6, 4, 7) : 0;
    return bytes.substr(std::min(tagSize, bytes.size()));
}

/// An encoder's first frame may hold no sound, but a note of the silence that was added at both ends.
unsigned unheardSamples(std::string_view bytes, const Frame& first)
{
    constexpr std::size_t noteWithin = 42;     // bytes from the frame's start
    constexpr std::size_t paddingField = 141;  // bytes from the start of a note that has all its fields
    constexpr std::uint32_t allFields = 0xf;

    const std::string_view start = bytes.substr(0, noteWithin);
    const std::size_t note = std::min(start.find("Xing"), start.find("Info"));
    if (note == std::string_view::npos)
        return 0;
    const bool complete = number(bytes, note + 4, 4) == allFields;
    const std::uint32_t padding = complete ? number(bytes.substr(0, first.size), note + paddingField, 3) : 0;
    return first.samples + (padding >> 12U) + (padding & 0xfffU);
}

}  // namespace

std::optional<std::chrono::microseconds> mp3Length(std::string_view bytes)
{
    bytes = withoutLeadingTag(bytes);
    bytes.remove_prefix(std::min(bytes.find_first_not_of('\0'), bytes.size()));
    const auto first = frameAt(bytes);
    if (!first)
        return std::nullopt;

    std::int64_t samples = -std::int64_t{unheardSamples(bytes, *first)};
    for (auto frame = first; frame; frame = frameAt(bytes)) {
        samples += frame->samples;
        bytes.remove_prefix(frame->size);
    }
    if (samples <= 0)
        return std::nullopt;
    return std::chrono::microseconds(samples * std::micro::den / first->sampleRate);
}

}  // namespace host
