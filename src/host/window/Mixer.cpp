/*
 * Sums decoded sounds into blocks of 16-bit samples. `play` lists a new source under the mutex and
 * returns a voice that shares it; after that the voice steers the source only through two atomics,
 * the wanted gain and the stop. `mix` copies the list, decodes and adds each source with the mutex
 * free, and clamps the sum. A source marks itself as ended, and the next `mix` takes it off the
 * list.
 */
#include "host/window/Mixer.h"

#include "host/window/Mp3Stream.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace host {

namespace {

/// A change of volume, and so a stop, is spread over this many samples (3 ms), or it would be heard as a click.
constexpr float rampSamples = 128;

// Anything above 1 counts as 1. A NaN fails the comparison and so becomes 0.
float gainOf(double volume)
{
    return volume > 0 ? static_cast<float>(std::min(volume, 1.0)) : 0;
}

}  // namespace

struct Mixer::Source {
    Source(std::shared_ptr<const std::string> mp3, const platform::PlayOptions& options)
        : stream(std::move(mp3), options.offset, options.repeats)
        , wantedGain(gainOf(options.volume))
        , gain(gainOf(options.volume))
    {
    }

    void addTo(std::span<float> sum, std::span<std::int16_t> decoded)
    {
        // Read once for the whole block. A stop that comes halfway through is left for the next
        // block, so the source cannot end before it has faded.
        const bool isLastBlock = stopped;
        const float target = isLastBlock ? 0 : wantedGain.load();
        // A source stopped before its first block adds nothing. One already heard decodes a last
        // block, over which it fades.
        const std::size_t count = isLastBlock && !heard ? 0 : stream.read(decoded);
        for (std::size_t index = 0; index < count; ++index) {
            // The gain moves by at most 1/128 a sample, so a stop from 0.5 reaches zero after 64
            // samples.
            gain += std::clamp(target - gain, -1 / rampSamples, 1 / rampSamples);
            sum[index] += gain * static_cast<float>(decoded[index]);
        }
        heard = true;
        ended = isLastBlock || count < decoded.size();
    }

    Mp3Stream stream;
    std::atomic<float> wantedGain;
    std::atomic<bool> stopped = false;

    // The mixing thread's own.
    float gain;
    bool heard = false;
    bool ended = false;
};

class Mixer::SourceVoice final : public Voice {
public:
    explicit SourceVoice(std::shared_ptr<Source> source)
        : source(std::move(source))
    {
    }
    ~SourceVoice() override { source->stopped = !ringsOut; }

    void setVolume(double volume) override { source->wantedGain = gainOf(volume); }
    void letRingOut() override { ringsOut = true; }

private:
    std::shared_ptr<Source> source;
    bool ringsOut = false;
};

std::unique_ptr<Speaker::Voice> Mixer::play(std::shared_ptr<const std::string> mp3,
                                            const platform::PlayOptions& options)
{
    const auto source = std::make_shared<Source>(std::move(mp3), options);
    const std::lock_guard lock(sourcesMutex);
    sources.push_back(source);
    return std::make_unique<SourceVoice>(source);
}

void Mixer::mix(std::span<std::int16_t> block)
{
    decoded.resize(block.size());
    // Floats hold sums beyond the 16-bit range until the clamp: 30000 + 10000 comes out as 32767
    // instead of wrapping round.
    sum.assign(block.size(), 0);
    for (const auto& source : currentSources())
        source->addTo(sum, decoded);
    std::transform(sum.begin(), sum.end(), block.begin(), [](float sample) {
        using Limits = std::numeric_limits<std::int16_t>;
        return static_cast<std::int16_t>(std::clamp<float>(sample, Limits::min(), Limits::max()));
    });
}

std::vector<std::shared_ptr<Mixer::Source>> Mixer::currentSources()
{
    const std::lock_guard lock(sourcesMutex);
    // `ended` needs no atomic, because it is written and read only within `mix`, on one thread.
    std::erase_if(sources, [](const auto& source) { return source->ended; });
    return sources;
}

bool Mixer::isSilent() const
{
    const std::lock_guard lock(sourcesMutex);
    return sources.empty();
}

void Mixer::dropAll()
{
    const std::lock_guard lock(sourcesMutex);
    sources.clear();
}

}  // namespace host
