// Playback that decodes nothing and makes no sound, yet completes exactly when the real thing would.
#pragma once

#include "host/device/ClockedAudio.h"

namespace host {

class SilentAudio final : public ClockedAudio {
public:
    SilentAudio()
        : ClockedAudio(nullptr)
    {
    }
};

}  // namespace host
