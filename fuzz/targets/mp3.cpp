// A sound file as the window's speaker decodes it while it plays: from the start, from a point within it, repeated.
#include "host/window/Mp3Stream.h"
#include "support/Target.h"

#include <array>
#include <chrono>

const fuzz::Format fuzz::inputFormat = Format::bytes;

namespace {

using namespace std::chrono_literals;

/// A frame has a header of 4 bytes and gives 1,152 samples at least 8,000 times a second, which the stream turns into
/// fewer than 3 times as many for each of its channels.
std::size_t mostSamples(std::size_t bytes, int repeats)
{
    constexpr std::size_t samplesOfAFrame = 1152 * 3 * host::Mp3Stream::channelCount;
    return (bytes / 4 + 1) * samplesOfAFrame * static_cast<std::size_t>(repeats);
}

}  // namespace

void fuzz::tryInput(const std::string& input)
{
    const auto mp3 = std::make_shared<const std::string>(input);
    struct Playing {
        platform::Milliseconds offset;
        int repeats;
    };
    for (const auto& [offset, repeats] : {Playing{0ms, 1}, Playing{250ms, 3}, Playing{60'000ms, 2}}) {
        host::Mp3Stream stream(mp3, offset, repeats);
        std::array<std::int16_t, 4096> block{};
        std::size_t total = 0;
        for (std::size_t filled = block.size(); filled == block.size(); total += filled) {
            filled = stream.read(block);
            require(filled <= block.size(), "a read fills no more than it is given");
            require(total <= mostSamples(input.size(), repeats), "a sound ends, and is no longer than its frames");
        }
        require(stream.read(block) == 0, "a sound that has ended stays ended");
    }
}
