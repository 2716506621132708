#include "app/ipadinfop/stageWebViewForTabs.h"

#include "app/crossCell/crossCellMenu.h"
#include "app/crossCell/updater/preload/displayPreloadImage.h"
#include "app/mainBase.h"
#include "app/movieChildren.h"
#include "app/restoredAtLaunch.h"
#include "app/showversionInfoFromScroller.h"
#include "platform/Device.h"
#include "stage/Stage.h"

#include <cmath>

namespace app::ipadinfop {

namespace {

const restoredAtLaunch statics(stageWebViewForTabs::b_loadingContent);

constexpr int itotalRender = 3;  // frames that a loaded page gets to lay itself out
constexpr platform::Rect speck{0, 0, 1, 1};

double roundedUp(double value, int multiple)
{
    return std::ceil(value / multiple) * multiple;
}

double roundedDown(double value, int multiple)
{
    return std::floor(value / multiple) * multiple;
}

bool isAnchorWithin(const std::string& link, const std::string& page)
{
    const std::size_t anchor = link.find('#');
    return anchor == 0 || (anchor != std::string::npos && link.substr(0, anchor) == page.substr(0, page.find('#')));
}

}  // namespace

stageWebViewForTabs::stageWebViewForTabs(stage::ClipPtr panelClip, crossCell::crossCellMenu& crossSell)
    : thetabs(std::move(panelClip))
    , thescreenGrabHolder(requiredClip(thetabs->parent() != nullptr ? *thetabs->parent() : *thetabs, "mcScreenGrab"))
    , thecrossSell(crossSell)
{
    makeWebView();
}

void stageWebViewForTabs::runOverFrames(platform::Handle& chain, steps frames)
{
    if (frames.empty())
        return;
    chain = stage::current().onNextFrame([&chain, frames = std::move(frames)] {
        const auto step = frames.front();
        runOverFrames(chain, {frames.begin() + 1, frames.end()});
        step();
    });
}

void stageWebViewForTabs::makeWebView()
{
    loadListeners.clear();
    webView = platform::webViews().create();
    webView->setAttached(true);
    linkListener = webView->locationChanging.connect(this, &stageWebViewForTabs::locationChanging);
    loadListeners.push_back(webView->loadCompleted.connect(this, &stageWebViewForTabs::loadCompleted));
    loadListeners.push_back(webView->locationChanged.connect(
        [](const std::string& location) { platform::logDebug("The tab page is at " + location); }));
    loadListeners.push_back(webView->loadFailed.connect([this](const std::string& reason) {
        platform::logError("A tab page failed to load: " + reason);
        if (b_loadingContent) {
            layoutWaitEveryFrame.cancel();
            b_show = false;
            endLoading();
        }
    }));
}

void stageWebViewForTabs::setViewPort(const platform::Rect& rect)
{
    if (isDestroyed())
        return;
    theviewRect = {roundedUp(rect.x, 2), roundedUp(rect.y, 2), roundedDown(rect.width, 8), roundedDown(rect.height, 2)};
    if (!b_isLoaded) {
        b_isLoaded = true;
        webView->setViewport(theviewRect);
        webView->setViewport(std::nullopt);
    }
    if (mainBase::theshowversionInfo)
        mainBase::theshowversionInfo->init(nullptr, thetabs);
}

void stageWebViewForTabs::showHtml(const std::string& text, bool show, bool destroyAfter, bool isFile, bool noGrab)
{
    if (isDestroyed())
        return;
    b_show = show;
    if (!show) {
        hide();
        return;
    }
    b_destroy = destroyAfter;
    b_dontDoScreenGrab = noGrab;
    b_loadFile = isFile;
    stxt = text;
    b_loadingContent = true;
    hideSteps.cancel();
    // A late completion of the page before would be taken for this one's.
    loadListeners.clear();
    const auto grab = [this] {
        if (!b_dontDoScreenGrab)
            paintIntoCurtain();
    };
    runOverFrames(layoutWaitEveryFrame, {grab, [this] { loadPage(); }});
}

void stageWebViewForTabs::hide()
{
    takeScreenGrab();
    mainBase::showScreenShot(true);
    const auto leave = [this] {
        webView->setViewport(std::nullopt);
        removeScreenGrab();
        mainBase::showScreenShot(false);
    };
    runOverFrames(hideSteps, {[this] { paintIntoCurtain(); }, leave});
}

void stageWebViewForTabs::paintIntoCurtain()
{
    takeScreenGrab();
    if (screenobj && mainBase::thedisplayPreloadImage)
        mainBase::thedisplayPreloadImage->appendDraw(screenobj->image, screenobj->x(), screenobj->y());
}

void stageWebViewForTabs::loadPage()
{
    makeWebView();
    webView->setViewport(speck);
    if (b_loadFile)
        webView->loadUrl(stxt);
    else
        webView->loadHtml(stxt);
}

void stageWebViewForTabs::loadCompleted()
{
    if (!b_loadingContent)
        return;  // a jump to an anchor
    iRenterCnt = 0;
    // At its real width, so that the page is laid out as it will be seen.
    webView->setViewport(platform::Rect{0, 0, theviewRect.width, 1});
    layoutWaitEveryFrame = stage::current().exitFrame.connect(this, &stageWebViewForTabs::countFrame);
}

void stageWebViewForTabs::countFrame()
{
    if (++iRenterCnt <= itotalRender)
        return;
    layoutWaitEveryFrame.cancel();
    endLoading();
}

void stageWebViewForTabs::endLoading()
{
    b_loadingContent = false;
    if (b_destroy) {
        takeScreenGrab();
        destroy();
    }
    placeView();
    mainBase::showScreenShot(false);
    removeScreenGrab();
}

void stageWebViewForTabs::placeView()
{
    if (webView && b_show && !b_loadingContent && !b_inWebViewer)
        webView->setViewport(theviewRect);
}

void stageWebViewForTabs::takeScreenGrab()
{
    removeScreenGrab();
    const auto viewport = webView ? webView->viewport() : std::nullopt;
    const auto picture = viewport ? webView->snapshot() : nullptr;
    if (!picture)
        return;
    screenobj = std::make_shared<stage::Bitmap>(picture);
    screenobj->setName("screenobj");
    screenobj->setPosition(viewport->x, viewport->y);
    thescreenGrabHolder->addChild(screenobj);
}

void stageWebViewForTabs::removeScreenGrab()
{
    thescreenGrabHolder->removeChild(screenobj);
    screenobj.reset();
}

void stageWebViewForTabs::locationChanging(platform::Navigation& navigation)
{
    if (isAnchorWithin(navigation.url, webView->location()))
        return;
    navigation.cancelled = true;
    openURLLink(navigation.url);
}

void stageWebViewForTabs::openURLLink(const std::string& url)
{
    if (isDestroyed() || b_inWebViewer)
        return;
    takeScreenGrab();
    thelocation = url;
    const auto open = [this] {
        b_inWebViewer = true;
        webView->setViewport(std::nullopt);
        mainBase::trackNavigation("Info", "Website");
        thecrossSell.showWebLink(thelocation, nullptr, false, this);
    };
    runOverFrames(linkSteps, {open});
}

void stageWebViewForTabs::setVisible(bool show)
{
    if (!isDestroyed())
        thetabs->setVisible(show);
}

void stageWebViewForTabs::linkDone()
{
    if (isDestroyed())
        return;
    b_inWebViewer = false;
    setVisible(true);
    mainBase::trackNavigation("Website", "Info");
    const auto place = [this] { placeView(); };
    runOverFrames(linkSteps, {place, place, [this] { removeScreenGrab(); }});
}

void stageWebViewForTabs::destroy()
{
    if (isDestroyed())
        return;
    removeScreenGrab();
    loadListeners.clear();
    webView.reset();
    for (auto* chain : {&layoutWaitEveryFrame, &hideSteps, &linkSteps})
        chain->cancel();
    thetabs.reset();
    if (b_loadingContent) {
        b_loadingContent = false;
        mainBase::showScreenShot(false);
    }
    if (mainBase::theshowversionInfo)
        mainBase::theshowversionInfo->reset();
}

}  // namespace app::ipadinfop
