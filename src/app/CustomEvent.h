// An event that carries one number.
#pragma once

#include "stage/Event.h"

namespace app {

class CustomEvent final : public stage::Event {
public:
    CustomEvent(std::string_view type, int payload, bool bubbles = true, bool cancelable = false)
        : Event(type, bubbles, cancelable)
        , payload(payload)
    {
    }

    [[nodiscard]] int param() const { return payload; }

    [[nodiscard]] std::unique_ptr<Event> clone() const override
    {
        return std::make_unique<CustomEvent>(type, payload, bubbles, cancelable);
    }

private:
    int payload;
};

}  // namespace app
