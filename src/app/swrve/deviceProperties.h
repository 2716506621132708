// What the analytics service is told about the device.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace app::swrve {

/// An object of the attributes of a "user" entry. One that the device cannot tell is left out.
nlohmann::json deviceProperties();

}  // namespace app::swrve
