// Timers and the time of day, both from the event loop's clock.
#pragma once

#include "platform/Handle.h"

#include <chrono>
#include <functional>

namespace platform {

using Milliseconds = std::chrono::milliseconds;
using Timer = Handle;

/// Calls `action` once. With no delay it runs as the next event.
Timer after(Milliseconds delay, std::function<void()> action);
Timer every(Milliseconds interval, std::function<void()> action);

/// Time since the process started; never goes back.
Milliseconds now();
Milliseconds sinceEpoch();

/// The calendar month in the device's time zone.
std::chrono::year_month currentMonth();

}  // namespace platform
