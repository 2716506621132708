// The registry by the names of its fields: for a configuration file, and for tools that show the app's state.
#pragma once

#include "platform/Result.h"

#include <nlohmann/json_fwd.hpp>

namespace app {

/// Sets the fields that a JSON object names. The failure names the first key that is unknown or of the wrong type.
platform::Result<void> applySettings(const nlohmann::json& config);

/// Every field but the secrets.
nlohmann::json publicSettings();

}  // namespace app
