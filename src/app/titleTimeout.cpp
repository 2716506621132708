#include "app/titleTimeout.h"

#include "app/globalSettings.h"
#include "app/mainBase.h"
#include "app/restoredAtLaunch.h"

namespace app {

namespace {

const restoredAtLaunch statics(titleTimeout::timedOut);

}  // namespace

titleTimeout::titleTimeout(mainBase* controller)
    : theController(controller)
{
    mainBase::keepAway();
}

void titleTimeout::startTimer()
{
    if (timedOut)
        return;
    mainBase::keepAway();
    isRunning = true;
    intervalTime = platform::after(std::chrono::minutes(globalSettings::timebeforepowerOff), [this] { playAudio(); });
}

void titleTimeout::clearTimer()
{
    intervalTime.cancel();
    isRunning = false;
}

void titleTimeout::resetAndStartTimer()
{
    timedOut = false;
    startTimer();
}

void titleTimeout::pause(bool paused)
{
    if (!isRunning)
        return;
    if (paused)
        intervalTime.cancel();
    else
        startTimer();
}

void titleTimeout::playAudio()
{
    clearTimer();
    mainBase::gotoSleep();
    timedOut = true;
    if (theController)
        theController->idleTimeoutCalled();
}

}  // namespace app
