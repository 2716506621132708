/*
 * Keeps a history of pages and raises the events of a browser without showing anything. A load
 * ends in `arrive` or `fail`, which leave their events to the loop, so a caller gets control back
 * before listeners hear of the result. `loading` holds the step under way, and `stop` cancels it.
 */
#include "host/headless/StandInWebView.h"

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Text.h"
#include "platform/Time.h"

#include <QUrl>

namespace host {

namespace {

constexpr std::uint32_t pageColor = 0xfff0f0f4;
const std::string blankPage = "about:blank";

std::string withoutAnchor(const std::string& url)
{
    return url.substr(0, url.find('#'));
}

}  // namespace

StandInWebView::StandInWebView(std::vector<StandInWebView*>& views,
                               platform::Signal<StandInWebView&, const std::string&>& requested)
    : views(views)
    , requested(requested)
{
    views.push_back(this);
}

StandInWebView::~StandInWebView()
{
    std::erase(views, this);
}

void StandInWebView::loadUrl(const std::string& url)
{
    // Told before anything is loaded, so addresses that then fail are reported too.
    requested.notify(*this, url);
    const auto answer = [this, url](platform::Result<std::string> html) {
        if (html)
            arrive({url, std::move(*html)});
        else
            fail(html.error());
    };
    const auto file = platform::files().fromUrl(url);
    // An address that maps to a file is read in the background, any other goes to HTTP. An empty
    // handle means that nothing was started.
    loading = file ? platform::readInBackground(*file, answer) : platform::http().fetch({url}, answer);
    if (!loading)
        fail("not an address that can be loaded");
}

void StandInWebView::loadHtml(const std::string& html)
{
    arrive({blankPage, html});
}

std::string StandInWebView::location() const
{
    // Positions count from 1, so the page shown is one entry lower; 0 means that no page has
    // arrived yet.
    return position == 0 ? blankPage : history[position - 1].url;
}

std::string StandInWebView::html() const
{
    return position == 0 ? "" : history[position - 1].html;
}

void StandInWebView::goBack()
{
    if (canGoBack())
        showAt(position - 1);
}

void StandInWebView::goForward()
{
    if (canGoForward())
        showAt(position + 1);
}

std::shared_ptr<platform::Image> StandInWebView::snapshot()
{
    if (!area)
        return nullptr;
    return std::make_shared<platform::Image>(platform::toInt(area->width), platform::toInt(area->height), pageColor);
}

bool StandInWebView::isShown() const
{
    return isAttached && area && area->height > 1;
}

void StandInWebView::followLink(const std::string& url)
{
    // As in the real engine, an anchor within the page asks nobody.
    if (platform::contains(url, "#") && withoutAnchor(url) == withoutAnchor(location()))
        return;
    // A listener may destroy this view while it is notified, so its life is checked before
    // `loadUrl` touches any member.
    const auto alive = lifeSign();
    platform::Navigation navigation{url};
    locationChanging.notify(navigation);
    if (!navigation.cancelled && !alive.expired())
        loadUrl(url);
}

void StandInWebView::tap(platform::Point point)
{
    const auto pieces = platform::split(html(), "<a href=\"");
    if (pieces.size() < 2 || !area)
        return;
    // The first piece is the text before any link, hence the 1. With 4 links in a view 400 high, a
    // tap 100 below its top gives 1 + 1 = 2, the second link.
    const auto& piece =
        pieces.at(1 + platform::toInt((point.y - area->y) / area->height * static_cast<double>(pieces.size() - 1)));
    const QUrl link(QString::fromStdString(piece.substr(0, piece.find('"'))));
    // Resolving against the current page makes relative links work.
    followLink(QUrl(QString::fromStdString(location())).resolved(link).toString().toStdString());
}

void StandInWebView::arrive(Page page)
{
    // Drops the pages ahead, as a browser does after going back: with 3 pages and position 1, a
    // new page leaves 2 entries and position 2.
    history.resize(position);
    history.push_back(std::move(page));
    showAt(history.size());
}

void StandInWebView::showAt(std::size_t newPosition)
{
    position = newPosition;
    loading = platform::after({}, [this] {
        // The completion is scheduled before `locationChanged` is raised, because a listener may
        // stop the load, start another or destroy the view. Nothing here touches the view after
        // that.
        loading = platform::after({}, [this] { loadCompleted.notify(); });
        locationChanged.notify(location());
    });
}

void StandInWebView::fail(const std::string& reason)
{
    // The history stays as it was, so `location` still gives the page before.
    loading = platform::after({}, [this, reason] { loadFailed.notify(reason); });
}

}  // namespace host
