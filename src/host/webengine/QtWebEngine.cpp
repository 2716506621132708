// Starts Qt WebEngine, with a profile that keeps nothing on disk and lets a page do little but show itself.
#include "host/webengine/PageView.h"
#include "host/webengine/WebEngine.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSslConfiguration>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include <unistd.h>

namespace host {

namespace {

/// Painted in software, a page is an ordinary part of the window: nothing is remade when the first one appears, and an
/// alert can lie over it. The rest keeps the engine from making connections of its own.
constexpr const char* engineFlags = "--disable-gpu --log-level=3 --disable-background-networking --no-pings "
                                    "--disable-component-update --disable-domain-reliability "
                                    "--force-webrtc-ip-handling-policy=disable_non_proxied_udp "
                                    "'--host-resolver-rules=MAP *.example ~NOTFOUND' ";

/// Dragging would hand a link to another program, and a colour field would open a dialog.
constexpr const char* guardScript = R"(
    addEventListener('dragstart', event => event.preventDefault(), true);
    addEventListener('click', event => event.composedPath()[0].type === 'color' && event.preventDefault(), true);
)";

/// Qt 6.4 logs a description of its OpenGL context as the engine starts, and crashes where there is none.
void suppressContextReport()
{
    static QLoggingCategory::CategoryFilter usualFilter = nullptr;
    const auto filter = [](QLoggingCategory* category) {
        if (usualFilter)
            usualFilter(category);
        if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0)
            category->setEnabled(QtInfoMsg, false);
    };
    if (!usualFilter)
        usualFilter = QLoggingCategory::installFilter(filter);
}

void prepareProcess()
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", engineFlags + qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");  // it refuses to start for root
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    suppressContextReport();
}

void trustAuthority(const QString& caFile)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(caFile);
    QSslConfiguration::setDefaultConfiguration(tls);
}

void confine(QWebEngineProfile& profile)
{
    QWebEngineSettings& settings = *profile.settings();
    for (const auto feature : {
             QWebEngineSettings::DnsPrefetchEnabled,
             QWebEngineSettings::ErrorPageEnabled,
             QWebEngineSettings::AutoLoadIconsForPage,
             QWebEngineSettings::FocusOnNavigationEnabled,
             QWebEngineSettings::JavascriptCanOpenWindows,
             QWebEngineSettings::LocalContentCanAccessFileUrls,
             QWebEngineSettings::NavigateOnDropEnabled,
             QWebEngineSettings::PdfViewerEnabled,
             QWebEngineSettings::WebGLEnabled,
         })
        settings.setAttribute(feature, false);
    settings.setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);

    QWebEngineScript guard;
    guard.setSourceCode(QString::fromUtf8(guardScript));
    guard.setInjectionPoint(QWebEngineScript::DocumentCreation);
    guard.setWorldId(QWebEngineScript::ApplicationWorld);
    guard.setRunsOnSubFrames(true);
    profile.scripts()->insert(guard);
}

class QtWebEngine final : public WebEngine {
public:
    explicit QtWebEngine(const QString& caFile)
        : hasOwnAuthority(!caFile.isEmpty())
    {
        if (hasOwnAuthority)
            trustAuthority(caFile);
        confine(profile);
    }

    ~QtWebEngine() override
    {
        // Dropped pages wait for Qt's event loop, which has ended, and must go before their profile.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<WebPage> createPage(QWidget& window, WebPage::Reports reports) override
    {
        return std::make_unique<PageView>(window, profile, std::move(reports), hasOwnAuthority);
    }

private:
    const bool hasOwnAuthority;
    QWebEngineProfile profile;
};

}  // namespace

WebEngine* startWebEngine(const char* caFile)
{
    prepareProcess();
    return new QtWebEngine(QString::fromUtf8(caFile));
}

}  // namespace host
