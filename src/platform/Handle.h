// Listeners, timers, requests and loads are all held by a Handle, which cancels them when it is dropped.
#pragma once

#include <functional>
#include <memory>

namespace platform {

/// The provider's side of a handle: says whether the thing is still wanted.
class Ticket {
public:
    explicit Ticket(std::function<void()> onCancel = {});

    [[nodiscard]] bool active() const { return isActive; }

    /// The work has ended by itself. Call this before the last callback, which may well drop the handle.
    void finish();
    void cancel();

private:
    friend class Handle;
    std::function<void()> onCancel;
    int holders = 0;
    bool isActive = true;
};

/// Keeps something going. Assigning a new one cancels the old. It may be dropped from inside its own callback.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<Ticket> ticket);
    Handle(Handle&& other) noexcept = default;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    /// False once it was cancelled or has run its course.
    explicit operator bool() const { return ticket && ticket->active(); }

    /// Ends it now, also for any other handle of the same listener.
    void cancel();

    /// Lets it go on without a holder. Its callback must own what it uses.
    void detach() { ticket.reset(); }

private:
    std::shared_ptr<Ticket> ticket;
};

}  // namespace platform
