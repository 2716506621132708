// The real speaker. The device is opened, on a thread of its own, when a sound starts, and closed again after a while
// of silence, so that neither the launch nor a resting app pays for it.
#pragma once

#include "host/window/Mixer.h"

#include <condition_variable>
#include <thread>

namespace host {

/// Where there is no device it says so once. One that has worked before may only be busy or unplugged, and so is tried
/// again for each new sound.
class SoundCard final : public Speaker {
public:
    /// `lingering` is how long the device stays open in silence.
    explicit SoundCard(platform::Milliseconds lingering = std::chrono::seconds(3));

    [[nodiscard]] std::unique_ptr<Voice> play(std::shared_ptr<const std::string> mp3,
                                              const platform::PlayOptions& options) override;

private:
    void serve(const std::stop_token& stop);
    bool playUntilSilent(const std::stop_token& stop);

    const platform::Milliseconds lingering;
    Mixer mixer;
    std::mutex stateMutex;
    std::condition_variable_any stateChanged;
    bool soundStarted = false;
    bool missing = false;
    std::jthread keeper;
};

}  // namespace host
