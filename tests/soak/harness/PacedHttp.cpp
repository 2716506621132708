/*
 * Starts each real request at once, but hands its result over later, from a timer on the virtual
 * clock. The bytes and any failure gather in a shared Answer, which deliver replays to the
 * caller's listener when the delay is up. A probe is held back in the same way. Both kinds of
 * request take their address from routed, which swaps it while offline.
 */
#include "soak/harness/PacedHttp.h"

#include <memory>

namespace soak {

using platform::Handle;

namespace {

struct Answer {
    Handle request;
    Handle delivery;
    std::string body;
    std::optional<std::uint64_t> total;
    std::optional<platform::Failure> failure;
};

/// The body comes in two pieces, and the listener may cancel at either.
void deliver(const Answer& answer, const platform::HttpListener& listener, platform::Ticket& ticket)
{
    // A body of 5 bytes goes out as 2 and then 3, with loaded at 2 and then 5. An empty body gives
    // no progress, only the end.
    const std::string_view body = answer.body;
    std::uint64_t loaded = 0;
    for (const auto piece : {body.substr(0, body.size() / 2), body.substr(body.size() / 2)}) {
        loaded += piece.size();
        if (ticket.active() && listener.onProgress && !piece.empty())
            listener.onProgress({piece, loaded, answer.total});
    }
    if (ticket.active()) {
        ticket.finish();
        listener.onEnd(answer.failure);
    }
}

}  // namespace

PacedHttp::PacedHttp(platform::Http& real, std::function<platform::Milliseconds()> nextDelay, const bool& isOffline)
    : real(real)
    , nextDelay(std::move(nextDelay))
    , isOffline(isOffline)
{
}

Handle PacedHttp::stream(const platform::HttpRequest& request, platform::HttpListener listener)
{
    const auto answer = std::make_shared<Answer>();
    // Holds a raw pointer because the answer owns the request that these callbacks belong to; a
    // shared one would keep both alive for good.
    const auto collect = [kept = answer.get()](const platform::HttpProgress& progress) {
        kept->body += progress.bytes;
        kept->total = progress.total;
    };
    const auto end = [kept = answer.get()](std::optional<platform::Failure> failure) {
        kept->failure = std::move(failure);
    };
    answer->request = real.stream({routed(request.url), request.body, request.headers}, {collect, end});
    // Without a request there is no timer either, so the listener is never called.
    if (!answer->request)
        return {};

    // The timer owns the answer, so cancelling it ends the real request too.
    const auto ticket = std::make_shared<platform::Ticket>([watched = std::weak_ptr(answer)] {
        if (const auto waiting = watched.lock())
            waiting->delivery.cancel();
    });
    answer->delivery = platform::after(
        nextDelay(), [answer, ticket, listener = std::move(listener)] { deliver(*answer, listener, *ticket); });
    return Handle(ticket);
}

Handle PacedHttp::probe(const std::string& url, std::function<void(bool)> done)
{
    struct Probe {
        Handle request;
        bool reachable = false;
    };
    const auto probe = std::make_shared<Probe>();
    probe->request = real.probe(routed(url), [kept = probe.get()](bool reachable) { kept->reachable = reachable; });
    // The timer's callback keeps the probe and its request alive. A reply that has not come by
    // then counts as unreachable.
    return platform::after(nextDelay(), [probe, done = std::move(done)] { done(probe->reachable); });
}

std::string PacedHttp::routed(const std::string& url) const
{
    // The flag is read when a request starts, so one already under way keeps its real address.
    // Addresses other than https pass unchanged.
    return isOffline && url.starts_with("https://") ? "https://offline.example/" : url;
}

}  // namespace soak
