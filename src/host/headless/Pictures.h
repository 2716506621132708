// Pictures of the headless screen.
#pragma once

#include "host/device/NativeUi.h"
#include "platform/Geometry.h"
#include "platform/Image.h"

#include <filesystem>

namespace host {

/// Starts Qt without a display, unless it is running. It then runs until the process ends.
void startQtOffscreen();

// Sketches of what would lie over the app on a real device.
void sketchWebView(platform::Image& screen, const platform::Rect& viewport, const std::string& html);
void sketchAlert(platform::Image& screen, const NativeAlert& alert);

/// Makes the folders on the way.
[[nodiscard]] bool savePng(platform::Image picture, const std::filesystem::path& file);

}  // namespace host
