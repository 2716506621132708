#include "platform/Handle.h"

#include <utility>

namespace platform {

Ticket::Ticket(std::function<void()> onCancel)
    : onCancel(std::move(onCancel))
{
}

void Ticket::finish()
{
    isActive = false;
    onCancel = nullptr;
}

void Ticket::cancel()
{
    isActive = false;
    if (const auto action = std::exchange(onCancel, nullptr))
        action();
}

Handle::Handle(std::shared_ptr<Ticket> ticket)
    : ticket(std::move(ticket))
{
    ++this->ticket->holders;
}

Handle& Handle::operator=(Handle&& other) noexcept
{
    Handle previous(std::move(other));
    ticket.swap(previous.ticket);
    return *this;
}

Handle::~Handle()
{
    if (ticket && --ticket->holders == 0)
        ticket->cancel();
}

void Handle::cancel()
{
    if (const auto held = std::exchange(ticket, nullptr))
        held->cancel();
}

}  // namespace platform
