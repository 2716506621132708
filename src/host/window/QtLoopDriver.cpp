/*
 * Runs the app's loop from a single Qt timer. `wake` queues `setAlarm` on the timer's thread,
 * which sets the timer to the loop's next deadline; when it fires, `runDue` runs what is due and
 * sets it again. `willSetAlarm` lets many wakes share one queued call.
 */
#include "host/window/QtLoopDriver.h"

#include <algorithm>

namespace host {

using platform::Milliseconds;

namespace {

constexpr int workerCount = 2;  // a long load leaves one free; more would only add memory
constexpr Milliseconds longestSleep = std::chrono::hours(24);  // within the range of Qt's timers

}  // namespace

QtLoopDriver::QtLoopDriver()
{
    workers.setMaxThreadCount(workerCount);
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    alarm.callOnTimeout([this] { runDue(); });
}

platform::Microseconds QtLoopDriver::now() const
{
    return std::chrono::duration_cast<platform::Microseconds>(std::chrono::steady_clock::now() - start);
}

Milliseconds QtLoopDriver::sinceEpoch() const
{
    return std::chrono::duration_cast<Milliseconds>(std::chrono::system_clock::now().time_since_epoch());
}

void QtLoopDriver::wake()
{
    if (!willSetAlarm.exchange(true))
        QMetaObject::invokeMethod(
            &alarm, [this] { setAlarm(); }, Qt::QueuedConnection);
}

void QtLoopDriver::startJob(std::function<void()> job)
{
    workers.start(std::move(job));
}

void QtLoopDriver::runDue()
{
    // Wakes during the run then queue nothing, since `setAlarm` follows anyway.
    willSetAlarm = true;
    platform::loop().runDue();
    setAlarm();
}

void QtLoopDriver::setAlarm()
{
    // Cleared before the deadline is read, so that a wake from another thread after this point
    // queues a new call.
    willSetAlarm = false;
    // Rounded up, or the timer could fire before the deadline: 1200 µs left become 2 ms. A
    // deadline already past gives 0.
    if (const auto deadline = platform::loop().nextDeadline())
        alarm.start(std::clamp(std::chrono::ceil<Milliseconds>(*deadline - now()), {}, longestSleep));
    else
        alarm.stop();
}

}  // namespace host
