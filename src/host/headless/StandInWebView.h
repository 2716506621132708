// A web view without an engine, for the headless host. It raises the same events as the real one: a page given as HTML
// or as a file loads at once, and any other is fetched over the real HTTP client.
#pragma once

#include "platform/Watched.h"
#include "platform/WebView.h"

#include <string>
#include <vector>

namespace host {

class StandInWebView final : public platform::WebView, public platform::Watchable {
public:
    /// Enters itself in `views` for as long as it lives, and tells `requested` of each address that it is to load.
    StandInWebView(std::vector<StandInWebView*>& views,
                   platform::Signal<StandInWebView&, const std::string&>& requested);
    ~StandInWebView() override;

    void loadUrl(const std::string& url) override;
    void loadHtml(const std::string& html) override;
    void stop() override { loading.cancel(); }
    [[nodiscard]] std::string location() const override;
    [[nodiscard]] bool canGoBack() const override { return position > 1; }
    [[nodiscard]] bool canGoForward() const override { return position < history.size(); }
    void goBack() override;
    void goForward() override;
    void setAttached(bool attached) override { isAttached = attached; }
    void setViewport(std::optional<platform::Rect> viewport) override { area = viewport; }
    [[nodiscard]] std::optional<platform::Rect> viewport() const override { return area; }
    [[nodiscard]] std::shared_ptr<platform::Image> snapshot() override;

    /// Attached, with a viewport more than one pixel high.
    [[nodiscard]] bool isShown() const;
    [[nodiscard]] std::string html() const;

    /// Does what a tap on a link to that address does. Call it inside an event.
    void followLink(const std::string& url);

    /// A tap anywhere on the page follows one of its links, chosen by the height of the tap.
    void tap(platform::Point point);

private:
    struct Page {
        std::string url;
        std::string html;
    };

    void arrive(Page page);
    void showAt(std::size_t newPosition);
    void fail(const std::string& reason);

    std::vector<StandInWebView*>& views;
    platform::Signal<StandInWebView&, const std::string&>& requested;
    std::vector<Page> history;
    std::size_t position = 0;  // of the page shown, from 1
    bool isAttached = false;
    std::optional<platform::Rect> area;
    platform::Handle loading;
};

}  // namespace host
