// What makes sounds audible. When they start and end is not its concern.
#pragma once

#include "platform/Audio.h"

#include <memory>
#include <string>

namespace host {

class Speaker {
public:
    /// One playing of a recording. Dropping it silences it.
    class Voice {
    public:
        virtual ~Voice() = default;
        virtual void setVolume(double volume) = 0;
        /// Its time is up: when dropped, it may still play the little that the sound card lags behind.
        virtual void letRingOut() = 0;
    };

    class Recording {
    public:
        virtual ~Recording() = default;
        [[nodiscard]] virtual std::unique_ptr<Voice> play(const platform::PlayOptions& options) = 0;
    };

    virtual ~Speaker() = default;

    /// Called on a worker. Null when there is no sound card; a failure when the file is at fault.
    virtual platform::Result<std::shared_ptr<Recording>> prepare(std::string mp3) = 0;
};

}  // namespace host
