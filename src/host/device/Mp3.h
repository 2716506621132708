// What can be told of an MP3 file from its frame headers, without decoding it.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace host {

/// How long it plays, less the padding that its encoder declares. Nothing for what is no MP3.
std::optional<std::chrono::microseconds> mp3Length(std::string_view bytes);

}  // namespace host
