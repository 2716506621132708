// Sound playback. Without a sound card everything plays in silence and still completes on time.
#pragma once

#include "platform/Files.h"
#include "platform/Time.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// A sound that is being read or is ready. Holding it keeps it in memory.
class Sound {
public:
    virtual ~Sound() = default;
};

/// One playing of a sound. Dropping it stops the sound and its completion, also from inside that completion.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;
    virtual void setVolume(double volume) = 0;
};

struct PlayOptions {
    Milliseconds offset{};
    int repeats = 1;  // how many times it plays in all
    double volume = 1;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Starts reading an MP3 off the event thread, unless that file is held already. Never null.
    virtual std::shared_ptr<Sound> load(const File& file) = 0;

    /// Plays as soon as the sound is ready, and keeps it loaded meanwhile. `onComplete` may be empty; it arrives as an
    /// event, also for a sound that cannot be played, which is logged with its file name. Never null.
    [[nodiscard]] virtual std::unique_ptr<SoundChannel> play(std::shared_ptr<Sound> sound, PlayOptions options,
                                                             std::function<void()> onComplete) = 0;

    /// Stops every channel, without completions.
    virtual void stopAll() = 0;

    virtual void setGlobalVolume(double volume) = 0;
    [[nodiscard]] virtual double globalVolume() const = 0;

    /// The paths of the sounds that are playing, oldest first.
    [[nodiscard]] virtual std::vector<std::string> playing() const = 0;
};

}  // namespace platform
