// A native web view. It lies above the app's display, takes the presses on its rectangle, and is no part of snapshots
// of the display. No page can read local files other than its own, open a window, start a download or reach the system.
#pragma once

#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/Signal.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

struct Navigation {
    std::string url;
    bool cancelled = false;  // set by a listener to stay on the page
};

/// Its notifications never come from inside one of its calls, and it may be dropped from inside any of them.
class WebView {
public:
    virtual ~WebView() = default;

    /// An http, https or file address; anything else ends in `loadFailed`.
    virtual void loadUrl(const std::string& url) = 0;
    virtual void loadHtml(const std::string& html) = 0;
    virtual void stop() = 0;

    /// The address of the page shown; "about:blank" before the first, and for one given as HTML.
    [[nodiscard]] virtual std::string location() const = 0;

    [[nodiscard]] virtual bool canGoBack() const = 0;
    [[nodiscard]] virtual bool canGoForward() const = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;

    /// It shows while it is attached and has a viewport, in stage pixels. At first it has neither.
    virtual void setAttached(bool attached) = 0;
    virtual void setViewport(std::optional<Rect> viewport) = 0;
    [[nodiscard]] virtual std::optional<Rect> viewport() const = 0;

    /// An opaque picture of the viewport's size; null without a viewport.
    [[nodiscard]] virtual std::shared_ptr<Image> snapshot() = 0;

    /// A navigation that the page itself starts: a link or a redirect. A cancelled one is no load error.
    Signal<Navigation&> locationChanging;
    Signal<const std::string&> locationChanged;
    Signal<> loadCompleted;
    Signal<const std::string&> loadFailed;  // with the reason
};

class WebViews {
public:
    virtual ~WebViews() = default;

    /// Cheap until a page is loaded. Never null: where there is no web engine, every load fails.
    [[nodiscard]] virtual std::unique_ptr<WebView> create() = 0;
};

}  // namespace platform
