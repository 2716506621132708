#include "host/window/EngineWebViews.h"

#include "host/window/EngineWebView.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QLibrary>

#ifdef __SANITIZE_ADDRESS__
// The web engine gives the wrong size when it frees some objects of its own, and its threads' storage misleads
// the leak checker into a crash.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0:intercept_tls_get_addr=0";
}
#endif

namespace host {

std::filesystem::path EngineWebViews::defaultPlugIn()
{
    constexpr const char* name = "wobbet-webengine.so";
    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
    std::error_code error;
    return exists(programFolder / name, error) ? programFolder / name
                                               : programFolder.parent_path() / "lib/wobbet/plugins" / name;
}

EngineWebViews::EngineWebViews(StageWindow& window, std::filesystem::path plugIn, std::string caFile)
    : window(window)
    , plugIn(std::move(plugIn))
    , caFile(std::move(caFile))
{
}

std::unique_ptr<platform::WebView> EngineWebViews::create()
{
    return std::make_unique<EngineWebView>(window, *this);
}

WebEngine* EngineWebViews::engine()
{
    if (!loaded) {
        QLibrary library(QString::fromStdString(plugIn));
        library.setLoadHints(QLibrary::PreventUnloadHint);
        const auto start = reinterpret_cast<decltype(&startWebEngine)>(library.resolve("startWebEngine"));
        loaded.emplace(start ? start(caFile.c_str()) : nullptr);
        if (!start)
            platform::logError("web pages cannot be shown: " + library.errorString().toStdString());
    }
    return loaded->get();
}

}  // namespace host
