#include "stage/Tween.h"

#include "stage/Stage.h"

#include <cmath>

namespace stage {

platform::Handle tween(double from, double to, platform::Milliseconds duration, std::function<void(double)> onStep)
{
    return current().enterFrame.connectWithTicket(
        [=, start = platform::now(), onStep = std::move(onStep)](platform::Ticket& ticket) {
            const auto elapsed = platform::now() - start;
            if (elapsed >= duration)
                ticket.cancel();
            onStep(elapsed >= duration ? to : std::lerp(from, to, std::chrono::duration<double>(elapsed) / duration));
        });
}

}  // namespace stage
