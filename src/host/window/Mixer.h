// Adds up the sounds that are playing. The event thread starts and stops them, and the sound card's thread mixes.
#pragma once

#include "host/device/Speaker.h"

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace host {

class Mixer final : public Speaker {
public:
    [[nodiscard]] std::unique_ptr<Voice> play(std::shared_ptr<const std::string> mp3,
                                              const platform::PlayOptions& options) override;

    /// Fills the block with the next samples, in the format of Mp3Stream. One thread at a time.
    void mix(std::span<std::int16_t> block);

    [[nodiscard]] bool isSilent() const;

    /// Forgets the sounds that nobody will hear, so that they do not come out late.
    void dropAll();

private:
    struct Source;
    class SourceVoice;

    /// Forgets those that have ended.
    std::vector<std::shared_ptr<Source>> currentSources();

    mutable std::mutex sourcesMutex;  // never held while decoding
    std::vector<std::shared_ptr<Source>> sources;
    std::vector<std::int16_t> decoded;
    std::vector<float> sum;
};

}  // namespace host
