// Makes the window's web views, and loads the web engine's plug-in when one of them first needs a page.
#pragma once

#include "host/webengine/WebEngine.h"
#include "platform/WebView.h"

#include <filesystem>

namespace host {

class StageWindow;

class EngineWebViews final : public platform::WebViews {
public:
    /// Beside the program in a build folder, or else where an installation keeps it.
    static std::filesystem::path defaultPlugIn();

    EngineWebViews(StageWindow& window, std::filesystem::path plugIn, std::string caFile);

    [[nodiscard]] std::unique_ptr<platform::WebView> create() override;

    /// Null where the plug-in cannot be loaded, which is logged once.
    [[nodiscard]] WebEngine* engine();

private:
    StageWindow& window;
    const std::filesystem::path plugIn;
    const std::string caFile;
    std::optional<std::unique_ptr<WebEngine>> loaded;
};

}  // namespace host
