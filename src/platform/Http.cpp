#include "platform/Http.h"

namespace platform {

namespace {

struct Fetch {
    std::function<void(Result<std::string>)> done;
    std::shared_ptr<Ticket> ticket;
    Handle transfer;
    std::string body;

    void end(Result<std::string> result)
    {
        ticket->finish();
        transfer.cancel();
        done(std::move(result));
    }
};

}  // namespace

Handle Http::fetch(const HttpRequest& request, std::function<void(Result<std::string>)> done)
{
    // The listener owns the state, so it goes with the transfer however that ends.
    auto state = std::make_shared<Fetch>();
    state->done = std::move(done);
    state->ticket = std::make_shared<Ticket>([watched = std::weak_ptr(state)] {
        if (const auto cancelled = watched.lock())
            cancelled->transfer.cancel();
    });
    // The transfer keeps the answer within the request's bound.
    const auto onProgress = [state](const HttpProgress& progress) { state->body += progress.bytes; };
    const auto onEnd = [state](std::optional<Failure> failure) {
        std::shared_ptr(state)->end(failure ? Result<std::string>(*failure) : std::move(state->body));
    };
    state->transfer = stream(request, {onProgress, onEnd});
    return state->transfer ? Handle(state->ticket) : Handle();
}

}  // namespace platform
