// Watches the accelerometer for tilts and shakes. A side is reported once for each tilt.
#pragma once

#include "app/appcode/tiltAction/movementController.h"
#include "platform/Accelerometer.h"

namespace app::appcode::tiltAction {

class detectMoveMovement {
public:
    static constexpr platform::Milliseconds defaultDelayTime{500};
    static inline platform::Milliseconds theDelayTime = defaultDelayTime;  // how long a tilt must have lasted

    /// Does nothing while it is detecting. The controller may stop it from inside a report.
    void startDetecting(movementController& controller);
    /// A side that has been reported stays so, and is not reported again after a restart.
    void stopDetecting();
    void pause(bool paused);
    void destroy();

private:
    enum class side { none, left, right };

    void subscribe();
    void dotilt(const platform::Acceleration& sample);
    void holdTilt(side tilted);

    movementController* theController = nullptr;
    bool b_detecting = false;
    side reportedSide = side::none;
    side timedSide = side::none;  // coming level does not end the timing; only the other side does
    platform::Milliseconds tiltTime{};
    platform::Milliseconds lastShake{};
    platform::Handle myacc;
};

}  // namespace app::appcode::tiltAction
