/*
 * Moves virtual time by jumping from one deadline to the next, and blocks in real time only while
 * the network is awaited. Such a wait first lets virtual time stand still, up to a limit, and then
 * follows real time.
 */
#include "host/headless/VirtualClock.h"

#include <algorithm>
#include <utility>

namespace host {

using platform::Microseconds;
using platform::Milliseconds;

VirtualClock::VirtualClock(Milliseconds startDate, Milliseconds longestStandstill,
                           std::function<Milliseconds()> jobTime)
    : startDate(startDate)
    , longestStandstill(longestStandstill)
    , jobTime(std::move(jobTime))
{
}

Milliseconds VirtualClock::sinceEpoch() const
{
    return startDate + std::chrono::duration_cast<Milliseconds>(elapsed);
}

void VirtualClock::wake()
{
    const std::lock_guard lock(mutex);
    // The flag keeps a wake that comes before the wait has begun from being lost; the wait takes
    // it and clears it.
    woken = true;
    wakeUp.notify_one();
}

void VirtualClock::startJob(std::function<void()> job)
{
    if (jobTime)
        platform::after(jobTime(), std::move(job)).detach();
    else
        job();
}

bool VirtualClock::run(Microseconds duration, const std::function<bool()>& done,
                       const std::function<bool()>& awaitsNetwork)
{
    auto& loop = platform::loop();
    const Microseconds end = elapsed + duration;
    while (!done()) {
        const Microseconds next = loop.nextDeadline().value_or(Microseconds::max());
        // Due work goes before the check of the end, so a duration of zero still runs everything
        // that is due.
        if (next <= elapsed) {
            loop.runDue();
        } else if (elapsed >= end) {
            return false;
        } else if (awaitsNetwork()) {
            awaitNetwork(std::min(next, end));
        } else {
            // With 50 ms to run and a deadline at 16, time jumps to 16, and to 50 once no deadline
            // comes sooner.
            elapsed = std::min(next, end);
            stoodStill = {};
        }
    }
    return true;
}

void VirtualClock::awaitNetwork(Microseconds until)
{
    const auto start = std::chrono::steady_clock::now();
    std::unique_lock lock(mutex);
    wakeUp.wait_for(lock, longestStandstill - stoodStill + until - elapsed,
                    [this] { return std::exchange(woken, false); });

    const auto waited = std::chrono::duration_cast<Microseconds>(std::chrono::steady_clock::now() - start);
    // With 1500 ms of standstill left and `until` 100 ms ahead, a full wait of 1600 ms uses up the
    // 1500 and moves time by 100.
    const auto still = std::min(waited, longestStandstill - stoodStill);
    stoodStill += still;
    elapsed = std::min(elapsed + waited - still, until);
}

}  // namespace host
