// The debug output. There is no log file. Safe to call from any thread.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { debug, error };
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Shown only with --verbose.
void logDebug(std::string_view message);
void logError(std::string_view message);

/// Replaces where messages go, and returns the previous sink. At first errors go to standard error.
LogSink setLogSink(LogSink sink);
LogSink standardErrorSink(bool verbose);

}  // namespace platform
