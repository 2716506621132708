// Moves a number linearly over time.
#pragma once

#include "platform/Handle.h"
#include "platform/Time.h"

#include <functional>

namespace stage {

/// Calls `onStep` on every frame with the value for that moment, and last with exactly `to`.
platform::Handle tween(double from, double to, platform::Milliseconds duration, std::function<void(double)> onStep);

}  // namespace stage
