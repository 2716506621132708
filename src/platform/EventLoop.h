// The one thread on which everything runs, as a queue of timed events. A host supplies the clock and the workers, and
// calls `runDue` whenever `nextDeadline` has come or it has been woken.
#pragma once

#include "platform/Handle.h"
#include "platform/Time.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

using Microseconds = std::chrono::microseconds;

class EventLoop {
public:
    /// What the loop needs of its host.
    class Driver {
    public:
        virtual ~Driver() = default;
        [[nodiscard]] virtual Microseconds now() const = 0;
        [[nodiscard]] virtual Milliseconds sinceEpoch() const = 0;
        /// `nextDeadline` may have moved closer. Called from any thread.
        virtual void wake() = 0;
        /// Runs a job on a worker, or later on this thread. Every job must have ended before the loop is destroyed.
        virtual void startJob(std::function<void()> job) = 0;
    };

    /// Becomes the process's loop for as long as it lives.
    explicit EventLoop(Driver& driver);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    [[nodiscard]] Microseconds now() const { return driver.now(); }
    [[nodiscard]] Milliseconds sinceEpoch() const { return driver.sinceEpoch(); }

    /// Events that are due at the same time run in the order in which they were scheduled.
    Timer schedule(Microseconds due, std::function<void()> action, Microseconds repeatEvery = {});

    /// Queues an event. The only call that other threads may make.
    void post(std::function<void()> action);

    /// Runs `work` off the event thread, and then `done` as an event. `work` must own what it uses.
    Handle offload(std::function<void()> work, std::function<void()> done);

    /// Runs something that the host has to deliver, such as input, as an event.
    void dispatch(const std::function<void()>& action);

    /// Runs the events that are due. Those that they schedule wait for the next call.
    void runDue();
    [[nodiscard]] std::optional<Microseconds> nextDeadline();

    void freeLater(void* object, void (*free)(void*));

    /// Drops every waiting event and frees what was handed over: the first step of shutting down, after the app's end.
    void clear();

private:
    struct Scheduled;
    using Position = std::pair<Microseconds, std::uint64_t>;

    void enqueue(const std::shared_ptr<Scheduled>& event, Microseconds due);
    void freeRetired();

    Driver& driver;
    std::map<Position, std::shared_ptr<Scheduled>> queue;
    std::uint64_t scheduledCount = 0;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    std::vector<std::pair<void*, void (*)(void*)>> retired;
    int dispatchDepth = 0;
};

EventLoop& loop();

/// Computes a value off the event thread and delivers it as an event, never from inside this call.
template <typename Work, typename Done>
Handle inBackground(Work work, Done done)
{
    auto result = std::make_shared<std::optional<decltype(work())>>();
    return loop().offload([result, work = std::move(work)] { result->emplace(work()); },
                          [result, done = std::move(done)] { done(std::move(**result)); });
}

}  // namespace platform
