#include "host/window/EngineWebView.h"

#include "host/device/WebAddress.h"
#include "host/window/EngineWebViews.h"
#include "host/window/StageWindow.h"
#include "platform/Text.h"
#include "platform/Time.h"

#include <QPainter>

namespace host {

namespace {

constexpr double stageWidthInCssPixels = 360;  // a common phone, for which pages have a readable layout
constexpr double longestSnapshotSide = 8192;   // pixels

/// Such a viewport is how the app keeps a loading page out of sight.
constexpr double sliver = 1;  // pixels

/// The app's file addresses are "file://" and a native path, with nothing escaped.
QUrl addressOf(const std::string& url)
{
    constexpr std::string_view fileScheme = "file://";
    if (url.starts_with(fileScheme))
        return QUrl::fromLocalFile(QString::fromStdString(url.substr(fileScheme.size())));
    return {QString::fromStdString(url)};
}

std::string textOf(const QUrl& url)
{
    if (!url.isLocalFile())
        return url.toEncoded().toStdString();
    return ("file://" + url.toLocalFile() + (url.hasFragment() ? u'#' + url.fragment() : QString())).toStdString();
}

}  // namespace

EngineWebView::EngineWebView(StageWindow& window, EngineWebViews& views)
    : window(window)
    , views(views)
    , refitListener(window.refitted.connect(this, &EngineWebView::place))
{
}

EngineWebView::~EngineWebView()
{
    setAttached(false);
}

bool EngineWebView::preparePage()
{
    if (page)
        return true;
    WebEngine* engine = views.engine();
    if (!engine) {
        fail("there is no web engine");
        return false;
    }
    page = engine->createPage(
        window, {
                    .allowsNavigation = [this](const QUrl& url) { return allowsNavigation(textOf(url)); },
                    .onLocation = [this] { report([this, url = location()] { locationChanged.notify(url); }); },
                    .onLoaded = [this] { report([this] { loadCompleted.notify(); }); },
                    .onFailure = [this](const QString& reason) { fail(reason.toStdString()); },
                });
    page->widget().lower();  // beneath an alert
    place();
    page->widget().show();
    return true;
}

void EngineWebView::loadUrl(const std::string& url)
{
    const QUrl address = addressOf(url);
    if (!isWebAddress(address) && !(address.isLocalFile() && address.host().isEmpty()))
        fail("not the address of a page: " + url);
    else if (preparePage())
        page->load(address);
}

void EngineWebView::loadHtml(const std::string& html)
{
    if (preparePage())
        page->loadHtml(QString::fromStdString(html));
}

void EngineWebView::stop()
{
    if (page)
        page->stop();
}

std::string EngineWebView::location() const
{
    return page ? textOf(page->location()) : "about:blank";
}

void EngineWebView::goBack()
{
    if (page)
        page->goBack();
}

void EngineWebView::goForward()
{
    if (page)
        page->goForward();
}

bool EngineWebView::allowsNavigation(const std::string& url)
{
    platform::Navigation navigation{url};
    window.deliver([&] { locationChanging.notify(navigation); });
    return !navigation.cancelled;
}

void EngineWebView::report(std::function<void()> notification)
{
    std::erase_if(pendingReports, [](const platform::Handle& pending) { return !pending; });
    pendingReports.push_back(platform::after({}, std::move(notification)));
}

void EngineWebView::fail(const std::string& reason)
{
    report([this, reason] { loadFailed.notify(reason); });
}

void EngineWebView::setAttached(bool attached)
{
    isAttached = attached;
    place();
}

void EngineWebView::setViewport(std::optional<platform::Rect> viewport)
{
    area = viewport;
    place();
}

bool EngineWebView::isInSight() const
{
    return isAttached && area && area->height > sliver;
}

void EngineWebView::place()
{
    if (!page)
        return;
    QWidget& widget = page->widget();
    page->setZoom(window.stageArea().width() / stageWidthInCssPixels);

    // Out of sight a page is moved aside and given room, not hidden or squeezed: it goes on drawing, and so has its
    // picture ready at the moment when it is revealed.
    QRect rect = area ? window.toWindow(*area) : widget.geometry();
    if (area && area->width <= sliver)
        rect.setWidth(window.stageArea().width());
    if (area && area->height <= sliver)
        rect.setHeight(window.stageArea().height());
    if (!isInSight())
        rect.moveRight(-1);
    widget.setGeometry(rect);

    if (!isInSight() && widget.isAncestorOf(window.focusWidget()))
        window.setFocus();
}

std::shared_ptr<platform::Image> EngineWebView::snapshot()
{
    if (!area)
        return nullptr;
    const auto side = [](double length) { return platform::toInt(std::clamp(length, 1.0, longestSnapshotSide)); };
    auto image = std::make_shared<platform::Image>(side(area->width), side(area->height));
    if (page && area->height > sliver) {
        QImage canvas(reinterpret_cast<uchar*>(image->pixels.data()), image->width, image->height,
                      QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(canvas.rect(), page->widget().grab());
    }
    return image;
}

}  // namespace host
