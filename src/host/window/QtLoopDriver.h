// Runs the app's event loop inside Qt's, on the real clock. One timer is set to the next deadline, so a process with
// nothing to do is never woken.
#pragma once

#include "platform/EventLoop.h"

#include <QThreadPool>
#include <QTimer>

#include <atomic>

namespace host {

class QtLoopDriver final : public platform::EventLoop::Driver {
public:
    QtLoopDriver();

    [[nodiscard]] platform::Microseconds now() const override;
    [[nodiscard]] platform::Milliseconds sinceEpoch() const override;
    void wake() override;
    void startJob(std::function<void()> job) override;

    /// Waits for the jobs that have been started.
    void finishJobs() { workers.waitForDone(); }

private:
    void runDue();
    void setAlarm();

    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::atomic<bool> willSetAlarm = false;
    QTimer alarm;
    QThreadPool workers;
};

}  // namespace host
