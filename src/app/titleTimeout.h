// A one-shot timer of `timebeforepowerOff` minutes of inactivity. The menu has one, and so has each run of a mode.
#pragma once

#include "platform/Time.h"

namespace app {

class mainBase;

class titleTimeout {
public:
    /// Once any instance has expired, none starts until `resetAndStartTimer`.
    static inline bool timedOut = false;

    /// The controller, if any, hears of the expiry.
    explicit titleTimeout(mainBase* controller = nullptr);
    titleTimeout(const titleTimeout&) = delete;
    titleTimeout& operator=(const titleTimeout&) = delete;

    /// Always for the full time, also when it is running.
    void startTimer();
    void clearTimer();
    void resetAndStartTimer();
    /// Only acts on a running timer. Resuming grants the full time again.
    void pause(bool paused = true);
    void destroy() { clearTimer(); }

    /// The expiry.
    void playAudio();

    bool isRunning = false;  // a pause leaves it set

private:
    mainBase* theController;
    platform::Timer intervalTime;
};

}  // namespace app
