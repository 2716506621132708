// What the window host and the web engine's plug-in know of each other. The plug-in links nothing of the app.
#pragma once

#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

namespace host {

/// Dropping it ends its reports, and may be done from inside one of them.
class WebPage {
public:
    /// All but the first may come from inside a call to the page.
    struct Reports {
        std::function<bool(const QUrl&)> allowsNavigation;  // one that the page itself starts
        std::function<void()> onLocation;
        std::function<void()> onLoaded;
        std::function<void(const QString& reason)> onFailure;
    };

    virtual ~WebPage() = default;

    [[nodiscard]] virtual QWidget& widget() = 0;
    virtual void setZoom(double factor) = 0;

    virtual void load(const QUrl& url) = 0;
    virtual void loadHtml(const QString& html) = 0;
    virtual void stop() = 0;
    [[nodiscard]] virtual QUrl location() const = 0;

    [[nodiscard]] virtual bool canGoBack() const = 0;
    [[nodiscard]] virtual bool canGoForward() const = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
};

/// Goes after its pages, and before their window.
class WebEngine {
public:
    virtual ~WebEngine() = default;

    [[nodiscard]] virtual std::unique_ptr<WebPage> createPage(QWidget& window, WebPage::Reports reports) = 0;
};

/// The plug-in's one export. `caFile`, unless empty, names one more authority to trust. The caller owns the result.
extern "C" Q_DECL_EXPORT WebEngine* startWebEngine(const char* caFile);

}  // namespace host
