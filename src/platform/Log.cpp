#include "platform/Log.h"

#include <iostream>
#include <mutex>
#include <utility>

namespace platform {

namespace {

std::mutex sinkMutex;

LogSink& currentSink()
{
    static LogSink sink = standardErrorSink(false);
    return sink;
}

void write(LogLevel level, std::string_view message)
{
    const std::lock_guard lock(sinkMutex);
    if (const auto& sink = currentSink())
        sink(level, message);
}

}  // namespace

void logDebug(std::string_view message)
{
    write(LogLevel::debug, message);
}

void logError(std::string_view message)
{
    write(LogLevel::error, message);
}

LogSink setLogSink(LogSink sink)
{
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink(), std::move(sink));
}

LogSink standardErrorSink(bool verbose)
{
    return [verbose](LogLevel level, std::string_view message) {
        if (verbose || level == LogLevel::error)
            std::cerr << "wobbet: " << message << '\n';
    };
}

}  // namespace platform
