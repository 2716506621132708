// Why the app cannot start, in a window of its own. Started from a desktop's menu, the app has no terminal, and a
// reason given only on its error stream would leave a parent with nothing at all.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace host {

/// What the process was started in, as its environment says.
struct Surroundings {
    std::string display;         // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string platform;        // QT_QPA_PLATFORM

    static Surroundings ofThisProcess();
};

struct StartNotice {
    std::string text;
    std::string advice;

    /// For a data folder that cannot be made, and `writableToBe`, the nearest folder above it that there is. None
    /// where there is no display to show it on: headless, the line on the error stream is all.
    static std::optional<StartNotice> ofDataFolder(const std::string& complaint,
                                                   const std::filesystem::path& writableToBe,
                                                   const Surroundings& surroundings);

    /// Shows it in a message box, and returns when that is closed. If the display does not answer after all, the
    /// process ends at once with `status`.
    void show(int status) const;
};

/// The nearest folder that there is, `path` itself or one above it.
std::filesystem::path nearestFolder(const std::filesystem::path& path);

}  // namespace host
