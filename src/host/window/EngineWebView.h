// A web view of the window: places one of the engine's pages over the stage, and turns what it reports into events.
#pragma once

#include "host/webengine/WebEngine.h"
#include "platform/WebView.h"

namespace host {

class EngineWebViews;
class StageWindow;

class EngineWebView final : public platform::WebView {
public:
    EngineWebView(StageWindow& window, EngineWebViews& views);
    ~EngineWebView() override;

    void loadUrl(const std::string& url) override;
    void loadHtml(const std::string& html) override;
    void stop() override;
    [[nodiscard]] std::string location() const override;
    [[nodiscard]] bool canGoBack() const override { return page && page->canGoBack(); }
    [[nodiscard]] bool canGoForward() const override { return page && page->canGoForward(); }
    void goBack() override;
    void goForward() override;
    void setAttached(bool attached) override;
    void setViewport(std::optional<platform::Rect> viewport) override;
    [[nodiscard]] std::optional<platform::Rect> viewport() const override { return area; }
    [[nodiscard]] std::shared_ptr<platform::Image> snapshot() override;

private:
    /// Makes the page when it is first needed. Reports a failed load, and returns false, when there is no engine.
    bool preparePage();
    bool allowsNavigation(const std::string& url);
    void report(std::function<void()> notification);
    void fail(const std::string& reason);
    void place();
    [[nodiscard]] bool isInSight() const;

    StageWindow& window;
    EngineWebViews& views;
    std::unique_ptr<WebPage> page;
    bool isAttached = false;
    std::optional<platform::Rect> area;
    std::vector<platform::Handle> pendingReports;
    platform::Handle refitListener;
};

}  // namespace host
