// Drives the event loop on a clock that jumps from one event to the next. Background work is done on the event
// thread, so a run without a network repeats exactly.
#pragma once

#include "platform/EventLoop.h"

#include <condition_variable>

namespace host {

class VirtualClock final : public platform::EventLoop::Driver {
public:
    /// Without `jobTime`, background work is done on the spot and takes no time.
    VirtualClock(platform::Milliseconds startDate, platform::Milliseconds longestStandstill,
                 std::function<platform::Milliseconds()> jobTime);

    [[nodiscard]] platform::Microseconds now() const override { return elapsed; }
    [[nodiscard]] platform::Milliseconds sinceEpoch() const override;
    void wake() override;
    void startJob(std::function<void()> job) override;

    /// Runs the loop until `done` holds or the time is up, and returns whether it holds. While `awaitsNetwork` holds,
    /// the clock first stands still, so that a prompt answer takes no time at all, and then follows real time.
    bool run(platform::Microseconds duration, const std::function<bool()>& done,
             const std::function<bool()>& awaitsNetwork);

private:
    void awaitNetwork(platform::Microseconds until);

    platform::Milliseconds startDate;
    platform::Microseconds longestStandstill;
    std::function<platform::Milliseconds()> jobTime;
    platform::Microseconds elapsed{};
    platform::Microseconds stoodStill{};
    std::mutex mutex;
    std::condition_variable wakeUp;
    bool woken = false;
};

}  // namespace host
