#include "host/webengine/PageView.h"

#include "host/device/WebAddress.h"
#include "host/webengine/ConfinedPage.h"

#include <QWebEngineHistory>
#include <QWebEngineView>

namespace host {

PageView::PageView(QWidget& window, QWebEngineProfile& profile, Reports reports, bool trustsQtAuthorities)
    : view(new QWebEngineView(&window))
    , page(new ConfinedPage(profile, std::move(reports), view))
{
    if (trustsQtAuthorities)
        page->trustQtAuthorities();
    view->setPage(page);
    view->setContextMenuPolicy(Qt::PreventContextMenu);
    view->setAcceptDrops(false);
    view->setAttribute(Qt::WA_NoMousePropagation);
}

PageView::~PageView()
{
    page->retire();
    view->deleteLater();
}

QWidget& PageView::widget()
{
    return *view;
}

void PageView::setZoom(double factor)
{
    constexpr double smallestZoom = 0.25;  // the engine ignores anything beyond these
    constexpr double largestZoom = 5;
    page->setZoomFactor(std::clamp(factor, smallestZoom, largestZoom));
}

void PageView::load(const QUrl& url)
{
    page->open(url);
}

void PageView::loadHtml(const QString& html)
{
    page->openHtml(html);
}

void PageView::stop()
{
    view->stop();
}

QUrl PageView::location() const
{
    const QUrl url = page->url();
    return isWebAddress(url) || url.isLocalFile() ? url : QUrl(QStringLiteral("about:blank"));
}

bool PageView::canGoBack() const
{
    return page->history()->canGoBack();
}

bool PageView::canGoForward() const
{
    return page->history()->canGoForward();
}

void PageView::goBack()
{
    view->back();
}

void PageView::goForward()
{
    view->forward();
}

}  // namespace host
