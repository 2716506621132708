// JSON from outside the program.
#pragma once

#include "platform/Result.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace platform {

using Json = nlohmann::json;

/// Several times the largest text that the app reads as JSON, and little enough that its tree fits in memory.
constexpr std::size_t largestJson = std::size_t{4} << 20U;  // bytes

/// Fails, saying where, for text that is ill-formed, absurdly deep or larger than `largestJson`.
Result<Json> parseJson(std::string_view text);

/// Compact text. Bytes that are not UTF-8 are replaced, so this never throws.
std::string jsonText(const Json& value);

}  // namespace platform
