// What the system tells the app about itself. The host raises these as events.
#pragma once

#include "platform/Signal.h"

#include <string>
#include <vector>

namespace platform {

enum class Key { back, home };

struct KeyPress {
    Key key;
    bool defaultPrevented = false;  // left false, the back key ends the app
};

struct Lifecycle {
    /// Only on a real change.
    Signal<> activated;
    Signal<> deactivated;

    /// With the launch arguments: once right after the start, and again for every later launch.
    Signal<const std::vector<std::string>&> launched;

    Signal<KeyPress&> keyDown;
    Signal<> exiting;
};

}  // namespace platform
