/*
 * Keeps events in a map ordered by due time and runs them on the thread that calls `runDue`. Other
 * threads reach it through `posted`, which the mutex guards, and a worker's result comes back that
 * way too. Objects given to `freeLater` live until the outermost action has returned.
 */
#include "platform/EventLoop.h"

#include "platform/Owned.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace platform {

namespace {

EventLoop* currentLoop = nullptr;

/// A far deadline for events that wait for a worker instead of the clock.
constexpr Microseconds never = Microseconds::max();

}  // namespace

struct EventLoop::Scheduled {
    std::shared_ptr<Ticket> ticket;
    std::function<void()> action;
    Microseconds repeatEvery{};
    Position position;
};

EventLoop& loop()
{
    assert(currentLoop);
    return *currentLoop;
}

void freeLater(void* object, void (*free)(void*))
{
    if (currentLoop)
        currentLoop->freeLater(object, free);
    else
        free(object);
}

EventLoop::EventLoop(Driver& driver)
    : driver(driver)
{
    assert(!currentLoop);
    currentLoop = this;
}

EventLoop::~EventLoop()
{
    clear();
    currentLoop = nullptr;
}

Timer EventLoop::schedule(Microseconds due, std::function<void()> action, Microseconds repeatEvery)
{
    auto event = std::make_shared<Scheduled>();
    event->action = std::move(action);
    event->repeatEvery = repeatEvery;
    // The event owns its ticket, so the ticket watches it weakly: a strong pointer would make a
    // cycle. A cancel after the event is gone erases nothing.
    event->ticket = std::make_shared<Ticket>([this, watched = std::weak_ptr(event)] {
        if (const auto cancelled = watched.lock())
            queue.erase(cancelled->position);
    });
    enqueue(event, due);
    return Timer(event->ticket);
}

void EventLoop::enqueue(const std::shared_ptr<Scheduled>& event, Microseconds due)
{
    // The count breaks ties: of two events due at 50, number 7 runs before number 8.
    event->position = {due, scheduledCount++};
    queue.emplace(event->position, event);
    if (queue.begin()->second == event)
        driver.wake();
}

void EventLoop::post(std::function<void()> action)
{
    {
        const std::lock_guard lock(postedMutex);
        posted.push_back(std::move(action));
    }
    driver.wake();
}

Handle EventLoop::offload(std::function<void()> work, std::function<void()> done)
{
    // `done` waits in the queue, so that what it captures is only ever touched on this thread.
    const Position position{never, scheduledCount};
    Handle handle = schedule(never, std::move(done));
    driver.startJob([this, position, work = std::move(work)]() mutable {
        work();
        work = nullptr;
        post([this, position] {
            // A cancelled handle has already erased this position, and counts are not reused, so a
            // late result finds nothing and `done` does not run.
            if (auto waiting = queue.extract(position)) {
                waiting.mapped()->ticket->finish();
                waiting.mapped()->action();
            }
        });
    });
    return handle;
}

void EventLoop::dispatch(const std::function<void()>& action)
{
    ++dispatchDepth;
    action();
    if (dispatchDepth == 1)
        freeRetired();
    --dispatchDepth;
}

void EventLoop::runDue()
{
    // Taken before anything runs: whatever is scheduled from here on gets a count at or above this
    // one and waits, even if it is already due.
    const Position limit{now(), scheduledCount};
    std::vector<std::function<void()>> arrived;
    {
        const std::lock_guard lock(postedMutex);
        arrived.swap(posted);
    }
    for (const auto& action : arrived)
        dispatch(action);

    while (!queue.empty() && queue.begin()->first.first <= limit.first && queue.begin()->first.second < limit.second) {
        const auto event = std::move(queue.extract(queue.begin()).mapped());
        // Queued again before the action runs, so that an action can cancel its own timer. Missed
        // turns are not made up one by one: with a period of 50, an event due at 100 but run at
        // 230 is next due at 230, not 150.
        if (event->repeatEvery > Microseconds::zero())
            enqueue(event, std::max(event->position.first + event->repeatEvery, limit.first));
        else
            event->ticket->finish();
        dispatch(event->action);
    }
}

std::optional<Microseconds> EventLoop::nextDeadline()
{
    {
        const std::lock_guard lock(postedMutex);
        if (!posted.empty())
            return now();
    }
    if (queue.empty() || queue.begin()->first.first == never)
        return std::nullopt;
    return queue.begin()->first.first;
}

void EventLoop::freeLater(void* object, void (*free)(void*))
{
    retired.emplace_back(object, free);
}

void EventLoop::freeRetired()
{
    while (!retired.empty()) {
        for (const auto& [object, free] : std::exchange(retired, {}))
            free(object);
    }
}

void EventLoop::clear()
{
    do {
        freeRetired();
        while (!queue.empty()) {
            const auto dropped = queue.extract(queue.begin());
            dropped.mapped()->ticket->finish();
        }
        // Declared before the lock and so destroyed after its release: a destructor among the
        // captures may call `post` without a deadlock.
        std::vector<std::function<void()>> dropped;
        const std::lock_guard lock(postedMutex);
        dropped.swap(posted);
    } while (!retired.empty());
}

}  // namespace platform
