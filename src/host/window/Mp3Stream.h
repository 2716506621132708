// Decodes an MP3 bit by bit as it plays, so that a song starts at once and takes no more memory than its file.
#pragma once

#include "platform/Audio.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct mpg123_handle_struct;

namespace host {

/// Gives interleaved stereo samples. All the work is done in `read`.
class Mp3Stream {
public:
    static constexpr int sampleRate = 22'050;  // Hz: that of the packaged sounds; others are converted
    static constexpr int channelCount = 2;

    Mp3Stream(std::shared_ptr<const std::string> mp3, platform::Milliseconds offset, int repeats);

    /// Returns how many samples it filled: fewer than asked for only at the end, or where the file is damaged.
    std::size_t read(std::span<std::int16_t> samples);

private:
    bool open();
    bool startOver();

    std::shared_ptr<const std::string> mp3;
    platform::Milliseconds offset;
    long playsLeft;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> decoder;
};

}  // namespace host
