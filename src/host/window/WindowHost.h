// A whole device on a desktop: a window, real time, sound, sensors and web pages. `wobbet` runs on it.
#pragma once

#include "host/device/Options.h"

#include <memory>

class QApplication;

namespace stage {
class Stage;
}

namespace host {

class StageWindow;

/// Sets Qt up for painting without a graphics card, and sends its messages to the log. Once in a process,
/// which it ends when there is no display to be had.
std::unique_ptr<QApplication> startDesktop();

class WindowHost {
public:
    /// Sets up the loop, the device and an empty stage. `webPlugIn` replaces the web engine's usual place.
    explicit WindowHost(const Options& options, const std::filesystem::path& webPlugIn = {});
    ~WindowHost();

    /// Opens the window, or brings it to the front, and raises `launched`.
    void launch(const std::vector<std::string>& arguments);

    [[nodiscard]] StageWindow& window() const;
    [[nodiscard]] stage::Stage& stage() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace host
