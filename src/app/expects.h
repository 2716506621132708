// The one way in which the app reports that a caller broke a contract: a line in the log that says what was expected,
// after which the call does nothing. Ordinary early returns (already stopped, not loaded yet) name their case instead.
#pragma once

#include "platform/Log.h"

#include <string>
#include <string_view>

namespace app {

/// Whether the precondition holds. When it does not, the log says what the caller should have given.
[[nodiscard]] inline bool expects(bool holds, std::string_view expected)
{
    if (!holds)
        platform::logError("expected " + std::string(expected));
    return holds;
}

}  // namespace app
