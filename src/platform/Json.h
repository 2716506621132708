// JSON from outside the program.
#pragma once

#include "platform/Result.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace platform {

using Json = nlohmann::json;

/// Fails, saying where, for text that is ill-formed or absurdly deep.
Result<Json> parseJson(std::string_view text);

/// Compact text. Bytes that are not UTF-8 are replaced, so this never throws.
std::string jsonText(const Json& value);

}  // namespace platform
