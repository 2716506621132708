// The sparkle under a finger. It rests on frame 1, and bursts once when it is played from frame 2.
#pragma once

#include "app/mainBase.h"

namespace app::timelineclips {

class sparkle_lib_games_21 final : public stage::MovieClip {
public:
    sparkle_lib_games_21()
    {
        addFrameScript(1, [this] { stop(); });
        addFrameScript(firstBurstFrame, [this] {
            // A hot spot has an answer of its own.
            if (mainBase::IsButtonPressed)
                gotoAndStop(1);
        });
        addFrameScript(lastBurstFrame, [this] { gotoAndStop(1); });
    }

private:
    static constexpr int firstBurstFrame = 2;
    static constexpr int lastBurstFrame = 15;
};

}  // namespace app::timelineclips
