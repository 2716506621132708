#include "host/webengine/ConfinedPage.h"

#include "host/device/WebAddress.h"

#include <QSslError>
#include <QWebEngineCertificateError>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineUrlRequestInterceptor>

namespace host {

/// Stands between the page and everything that it loads: pictures, frames, scripts and fetches.
class ConfinedPage::RequestFilter final : public QWebEngineUrlRequestInterceptor {
public:
    explicit RequestFilter(ConfinedPage& page)
        : QWebEngineUrlRequestInterceptor(&page)
        , page(page)
    {
    }

    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        static const QStringList harmless{"http", "https", "ws", "wss", "data", "blob", "about"};
        if (!harmless.contains(request.requestUrl().scheme()) && !page.isOwnFile(request.requestUrl()))
            request.block(true);
    }

private:
    ConfinedPage& page;
};

ConfinedPage::ConfinedPage(QWebEngineProfile& profile, WebPage::Reports reports, QObject* parent)
    : QWebEnginePage(&profile, parent)
    , reports(std::move(reports))
{
    setUrlRequestInterceptor(new RequestFilter(*this));
    connect(this, &QWebEnginePage::loadingChanged, this, &ConfinedPage::reportLoading);
    connect(this, &QWebEnginePage::urlChanged, this, [this] {
        if (!retired)
            this->reports.onLocation();
    });
    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] {
        if (!retired)
            this->reports.onFailure(QStringLiteral("the page's process has ended"));
    });
    // A tapped link that asks for a window of its own is followed like any other.
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](const QWebEngineNewWindowRequest& request) {
        if (request.isUserInitiated() && mayGoTo(request.requestedUrl()))
            QMetaObject::invokeMethod(
                this, [this, target = request.requestedUrl()] { load(target); }, Qt::QueuedConnection);
    });
}

void ConfinedPage::open(const QUrl& address)
{
    if (address.isLocalFile())
        ownFile = address.adjusted(QUrl::NormalizePathSegments).toLocalFile();
    load(address);
}

void ConfinedPage::openHtml(const QString& html)
{
    setHtml(html, QUrl(QStringLiteral("about:blank")));
}

void ConfinedPage::trustQtAuthorities()
{
    connect(this, &QWebEnginePage::certificateError, this, [](QWebEngineCertificateError error) {
        if (error.type() == QWebEngineCertificateError::CertificateAuthorityInvalid
            && QSslCertificate::verify(error.certificateChain(), error.url().host()).isEmpty())
            error.acceptCertificate();
        else
            error.rejectCertificate();
    });
}

void ConfinedPage::retire()
{
    retired = true;
    setAudioMuted(true);
}

bool ConfinedPage::isOwnFile(const QUrl& address) const
{
    return address.isLocalFile() && !ownFile.isEmpty() && address.toLocalFile() == ownFile;
}

bool ConfinedPage::acceptNavigationRequest(const QUrl& target, NavigationType type, bool isMainFrame)
{
    const bool isPagesOwn = type != NavigationTypeTyped && type != NavigationTypeBackForward;
    // What a frame first shows is part of the page, but a link in it leads on like any other.
    const bool isLink = type == NavigationTypeLinkClicked || type == NavigationTypeFormSubmitted;
    return (isMainFrame ? isPagesOwn : isLink) ? mayGoTo(target) : !retired;
}

bool ConfinedPage::mayGoTo(const QUrl& target)
{
    // The app hears of every link, also of one that cannot be followed, and may drop the page in its answer.
    return !retired && reports.allowsNavigation(target) && !retired && (isWebAddress(target) || isOwnFile(target));
}

void ConfinedPage::reportLoading(const QWebEngineLoadingInfo& loading)
{
    if (retired)
        return;
    if (loading.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
        reports.onLoaded();
    else if (loading.status() == QWebEngineLoadingInfo::LoadFailedStatus)
        reports.onFailure(loading.errorString());
}

}  // namespace host
