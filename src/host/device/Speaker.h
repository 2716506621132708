// What makes sounds audible. When they start and end is not its concern.
#pragma once

#include "platform/Audio.h"

#include <memory>
#include <string>

namespace host {

class Speaker {
public:
    /// One playing of a sound. Dropping it silences it.
    class Voice {
    public:
        virtual ~Voice() = default;
        virtual void setVolume(double volume) = 0;
        /// Its time is up: when dropped, it may still play the little that the sound card lags behind.
        virtual void letRingOut() = 0;
    };

    virtual ~Speaker() = default;

    /// Returns at once; with null when nothing can be heard on this machine.
    [[nodiscard]] virtual std::unique_ptr<Voice> play(std::shared_ptr<const std::string> mp3,
                                                      const platform::PlayOptions& options) = 0;
};

}  // namespace host
