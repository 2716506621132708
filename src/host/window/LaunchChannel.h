// Keeps the app to one process for each data folder. Every launch opens a named pipe in that folder: the one that gets
// the lock on it listens, and a later one writes its arguments into it. The lock ends with its process, however it
// ends.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;

namespace host {

class LaunchChannel {
public:
    using Arguments = std::vector<std::string>;

    explicit LaunchChannel(const std::filesystem::path& dataFolder);
    ~LaunchChannel();
    LaunchChannel(const LaunchChannel&) = delete;
    LaunchChannel& operator=(const LaunchChannel&) = delete;

    [[nodiscard]] bool isFirst() const { return first; }

    /// For a later launch. Fails for arguments too long to arrive in one piece.
    [[nodiscard]] bool handOver(const Arguments& arguments) const;

    /// For the first launch: `onLaunch` is called, by Qt's event loop, for as long as the result is kept.
    [[nodiscard]] std::unique_ptr<QSocketNotifier> listen(std::function<void(const Arguments&)> onLaunch) const;

private:
    int pipe = -1;
    bool first = true;
};

}  // namespace host
