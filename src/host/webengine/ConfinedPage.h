// A page that can show the web, or the one file or text that it was given, and can reach nothing else.
#pragma once

#include "host/webengine/WebEngine.h"

#include <QWebEnginePage>

class QWebEngineLoadingInfo;

namespace host {

class ConfinedPage final : public QWebEnginePage {
public:
    ConfinedPage(QWebEngineProfile& profile, WebPage::Reports reports, QObject* parent);

    /// Loads an address that the app has chosen. Only in this way does a page get to see a file.
    void open(const QUrl& address);
    void openHtml(const QString& html);

    /// Also accepts a certificate that the engine does not know, but Qt's own list of authorities does.
    void trustQtAuthorities();

    /// Nothing is reported, and no navigation allowed, from now on.
    void retire();

protected:
    bool acceptNavigationRequest(const QUrl& target, NavigationType type, bool isMainFrame) override;

    // Each of these would open a window.
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }

private:
    class RequestFilter;

    [[nodiscard]] bool isOwnFile(const QUrl& address) const;
    bool mayGoTo(const QUrl& target);
    void reportLoading(const QWebEngineLoadingInfo& loading);

    WebPage::Reports reports;
    QString ownFile;
    bool retired = false;
};

}  // namespace host
