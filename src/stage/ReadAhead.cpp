/*
 * Keeps movies that are read in the background until a load asks for them. A reading is under way,
 * finished with its movie stored, or claimed by a load that waits for it. start begins one,
 * arrived stores or delivers the result, and take hands it to one load.
 */
#include "stage/ReadAhead.h"

#include "platform/EventLoop.h"
#include "platform/Time.h"

#include <algorithm>

namespace stage {

using platform::Result;

// `movie` and `waiting` are never both set: take waits only when no movie is there, and arrived
// passes the movie straight on to a waiting load.
struct ReadAhead::Reading {
    std::string path;
    Source source;
    platform::Handle work;
    std::optional<Result<Movie>> movie;  // once it is read
    Delivery waiting;                    // a load that asked before it was read
    std::shared_ptr<platform::Ticket> ticket;
};

ReadAhead::ReadAhead() = default;

ReadAhead::~ReadAhead()
{
    // A load that still waits may be dropped later; there is nothing left for it to take out then.
    for (const auto& reading : readings) {
        if (reading->ticket)
            reading->ticket->finish();
    }
}

void ReadAhead::start(const std::string& path, Source source, Job job)
{
    // The same path from another source is a separate reading.
    if (std::any_of(readings.begin(), readings.end(),
                    [&](const auto& known) { return known->path == path && known->source == source; }))
        return;
    auto reading = std::make_shared<Reading>(Reading{.path = path, .source = source});
    // The reading owns this work, so a strong pointer here could keep both alive. When a forgotten
    // reading's result comes in, the lock fails and `this` is not touched.
    reading->work = platform::inBackground(std::move(job), [this, weak = std::weak_ptr(reading)](Result<Movie> movie) {
        if (const auto known = weak.lock())
            arrived(known, std::move(movie));
    });
    readings.push_back(std::move(reading));
}

void ReadAhead::arrived(const std::shared_ptr<Reading>& reading, Result<Movie> movie)
{
    if (!reading->waiting) {
        reading->movie = std::move(movie);
        return;
    }
    // All bookkeeping ends before the delivery, which may itself call start, take or clear.
    std::erase(readings, reading);
    reading->ticket->finish();
    std::exchange(reading->waiting, nullptr)(std::move(movie));
}

std::optional<platform::Handle> ReadAhead::take(const std::string& path, Source source, Delivery deliver)
{
    // A reading serves one load. A second load that comes while the first waits gets nothing here
    // and has to read for itself.
    const auto found = std::find_if(readings.begin(), readings.end(), [&](const auto& reading) {
        return reading->path == path && reading->source == source && !reading->waiting;
    });
    if (found == readings.end())
        return std::nullopt;
    const std::shared_ptr<Reading> reading = *found;
    if (reading->movie) {
        readings.erase(found);
        // Delivered from the event loop, so the caller has its handle before the movie arrives.
        return platform::after(platform::Milliseconds{0},
                               [movie = std::move(*reading->movie), deliver = std::move(deliver)]() mutable {
                                   deliver(std::move(movie));
                               });
    }
    reading->waiting = std::move(deliver);
    // Dropping the load's handle takes the reading out of the list, and its work goes with it. The
    // pointer is weak because the reading owns the ticket.
    reading->ticket = std::make_shared<platform::Ticket>([this, weak = std::weak_ptr(reading)] {
        if (const auto known = weak.lock())
            std::erase(readings, known);
    });
    return platform::Handle(reading->ticket);
}

// Forgets readings still under way as well as finished ones.
void ReadAhead::clear()
{
    // Those that a load waits for are the load's now.
    std::erase_if(readings, [](const auto& reading) { return !reading->waiting; });
}

}  // namespace stage
