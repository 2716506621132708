// Hears how the device is being moved.
#pragma once

namespace app::appcode::tiltAction {

class movementController {
public:
    virtual void tiltLeft() = 0;
    virtual void tiltRight() = 0;
    /// Level again after a tilt.
    virtual void notilt() = 0;
    virtual void shake() = 0;

protected:
    ~movementController() = default;
};

}  // namespace app::appcode::tiltAction
