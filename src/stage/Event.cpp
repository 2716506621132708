/*
 * Copies an event without its target and stop flags, for dispatching it anew.
 */
#include "stage/Event.h"

namespace stage {

std::unique_ptr<Event> Event::clone() const
{
    auto copy = std::make_unique<Event>(type, bubbles, cancelable);
    copy->position = position;
    copy->text = text;
    return copy;
}

}  // namespace stage
