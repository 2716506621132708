#include "app/appcode/tiltAction/detectMoveMovement.h"

#include "app/restoredAtLaunch.h"
#include "platform/Device.h"

#include <cmath>

namespace app::appcode::tiltAction {

namespace {

constexpr double tiltThreshold = 0.5;   // g, on the x axis
constexpr double shakeThreshold = 1.5;  // g, on any axis
constexpr platform::Milliseconds shakeSpacing{1000};

const restoredAtLaunch statics(detectMoveMovement::theDelayTime);

}  // namespace

void detectMoveMovement::startDetecting(movementController& controller)
{
    if (b_detecting)
        return;
    b_detecting = true;
    theController = &controller;
    lastShake = platform::now();
    timedSide = side::none;
    subscribe();
}

void detectMoveMovement::stopDetecting()
{
    b_detecting = false;
    myacc.cancel();
}

void detectMoveMovement::pause(bool paused)
{
    reportedSide = side::none;
    if (paused)
        myacc.cancel();
    else if (theController)
        subscribe();
}

void detectMoveMovement::destroy()
{
    stopDetecting();
    theController = nullptr;
}

void detectMoveMovement::subscribe()
{
    myacc = platform::accelerometer().subscribe([this](const platform::Acceleration& sample) { dotilt(sample); });
}

void detectMoveMovement::dotilt(const platform::Acceleration& sample)
{
    const double strongest = std::max({std::abs(sample.x), std::abs(sample.y), std::abs(sample.z)});
    if (strongest >= shakeThreshold && platform::now() - lastShake > shakeSpacing) {
        lastShake = platform::now();
        reportedSide = side::none;
        theController->shake();
    } else if (std::abs(sample.x) > tiltThreshold) {
        holdTilt(sample.x > 0 ? side::left : side::right);
    } else if (reportedSide != side::none) {
        reportedSide = side::none;
        theController->notilt();
    }
}

void detectMoveMovement::holdTilt(side tilted)
{
    if (timedSide != tilted) {
        timedSide = tilted;
        tiltTime = platform::now();
    }
    if (reportedSide == tilted || platform::now() - tiltTime <= theDelayTime)
        return;
    reportedSide = tilted;
    if (tilted == side::left)
        theController->tiltLeft();
    else
        theController->tiltRight();
}

}  // namespace app::appcode::tiltAction
