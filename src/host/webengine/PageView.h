// One of the engine's pages with the widget that shows it.
#pragma once

#include "host/webengine/WebEngine.h"

class QWebEngineProfile;
class QWebEngineView;

namespace host {

class ConfinedPage;

class PageView final : public WebPage {
public:
    PageView(QWidget& window, QWebEngineProfile& profile, Reports reports, bool trustsQtAuthorities);
    ~PageView() override;

    [[nodiscard]] QWidget& widget() override;
    void setZoom(double factor) override;
    void load(const QUrl& url) override;
    void loadHtml(const QString& html) override;
    void stop() override;
    [[nodiscard]] QUrl location() const override;
    [[nodiscard]] bool canGoBack() const override;
    [[nodiscard]] bool canGoForward() const override;
    void goBack() override;
    void goForward() override;

private:
    QWebEngineView* view;  // freed by Qt's event loop, since the engine may be in the middle of calling it
    ConfinedPage* page;    // the view's child
};

}  // namespace host
