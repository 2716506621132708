#include "app/crossCell/stageWebViewObj.h"

#include "app/babygatePackage/babygate.h"
#include "app/crossCell/busySignal.h"
#include "app/crossCell/crossCellMenu.h"
#include "app/gbutton.h"
#include "app/globalSettings.h"
#include "app/movieChildren.h"
#include "app/resizeForAndroid.h"
#include "app/swrve/eventNames.h"
#include "platform/Device.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "stage/Stage.h"

#include <utility>

namespace app::crossCell {

namespace {

constexpr platform::Milliseconds longestBusy{10'000};
constexpr platform::Milliseconds storeQuitDelay{500};

bool isWebAddress(const std::string& url)
{
    const std::string address = platform::lowerCased(url);
    return address.starts_with("http://") || address.starts_with("https://");
}

/// What follows the first `marker`; empty when there is none.
std::string textAfter(const std::string& text, std::string_view marker)
{
    const std::size_t start = text.find(marker);
    return start == std::string::npos ? "" : text.substr(start + marker.size());
}

/// For a location on a store's web site, the store app's own link to the product: empty when it names none.
std::optional<std::string> storeLink(const std::string& location)
{
    const auto isOn = [&](const std::string& site) { return !site.empty() && location.starts_with(site); };
    if (isOn(globalSettings::googlePlayURL)) {
        const std::string id = textAfter(location, "id=");
        return id.empty() ? "" : "market://details?id=" + id;
    }
    if (isOn(globalSettings::amazonStoreURL)) {
        const auto path = platform::split(textAfter(location, "dp/"), "/");
        return path.size() < 2 || path.front().empty() ? "" : "amzn://apps/android?asin=" + path.front();
    }
    return std::nullopt;
}

void locationChanged(const std::string& location)
{
    signalBusy(false);
    const std::string address = platform::lowerCased(location);
    if (platform::contains(address, "privacy-statement-summary") || platform::contains(address, "privacystatement"))
        mainBase::track(swrve::eventNames::Privacy_statement_link);
}

}  // namespace

stageWebViewObj::stageWebViewObj(stage::ClipPtr frame, babygatePackage::babygate& gate, crossCellMenu& panel)
    : thismc(std::move(frame))
    , thebabygate(gate)
    , thePanel(panel)
{
    thismc->setVisible(false);
    resizeForAndroid::expandToFillScreen(thismc->child("webBorder"), true, true);
    resizeForAndroid::expandToScreen(thismc->child("buttonBack"));
    resizeForAndroid::expandToScreen(thismc->child("buttonForward"));
    resizeForAndroid::expandToFillScreen(thismc->child("bkweb"));
}

void stageWebViewObj::showPage(const std::string& url, webPageCallback* infoPanel, bool skipGate,
                               webPageCallback* owner)
{
    destroy();
    slink = url;
    theipadInfo = infoPanel;
    thePageOwner = owner;
    makeWebView();
    buttonBackg = makeButton("buttonBack");
    buttonForwardg = makeButton("buttonForward");
    if (mainBase::myAlert)
        mainBase::myAlert->init(this);
    updateForwardButton();

    if (!isWebAddress(url)) {
        platform::logError("The web viewer does not open \"" + url + '"');
        destroy();
    } else if (skipGate) {
        revealPage();
    } else {
        thebabygate.showBabyGate(this);
    }
}

void stageWebViewObj::makeWebView()
{
    const stage::Stage& screen = stage::current();
    const auto bar = thismc->child("webBorder");
    webView = platform::webViews().create();
    webView->setViewport(platform::Rect{0, 0, static_cast<double>(screen.stageWidth()),
                                        screen.stageHeight() - (bar ? bar->height() : 0)});
    viewListeners.push_back(webView->locationChanging.connect(this, &stageWebViewObj::locationChanging));
    viewListeners.push_back(webView->locationChanged.connect(locationChanged));
    viewListeners.push_back(webView->loadFailed.connect(this, &stageWebViewObj::loadFailed));
    viewListeners.push_back(webView->loadCompleted.connect([this] {
        updateForwardButton();
        signalBusy(false);
    }));
}

platform::Owned<gbutton> stageWebViewObj::makeButton(const std::string& name)
{
    auto button = platform::makeOwned<gbutton>(requiredClip(*thismc, name));
    button->setController(this, &stageWebViewObj::buttonCallBacks);
    button->setSound("");
    button->addTheEvents();
    return button;
}

void stageWebViewObj::onGateClose(int result)
{
    thebabygate.destroy();
    if (result == PASSED)
        revealPage();
    else
        destroy();
}

void stageWebViewObj::OkAlert(bool ok)
{
    if (ok)
        revealPage();
}

void stageWebViewObj::revealPage()
{
    if (!isOpen())
        return;
    b_show = true;
    thePanel.showBorderAndButtons(false);
    thismc->setVisible(true);
    webView->setAttached(true);
    // What opened the page goes at once, not with the load a frame later: the terms screen lies above this frame in the
    // menu, and where its buttons reach below the page (on a small phone) they would take taps meant for the bar.
    for (const auto& owner : {theipadInfo, thePageOwner}) {
        if (owner)
            owner->setVisible(false);
    }
    pendingLoad = stage::current().onNextFrame([this] { loadPage(); });
}

void stageWebViewObj::loadPage()
{
    webView->loadUrl(slink);
    startBusy();
}

void stageWebViewObj::locationChanging(platform::Navigation& navigation)
{
    startBusy();
    const auto link = storeLink(navigation.url);
    navigation.cancelled = link || !isWebAddress(navigation.url);
    if (link && !link->empty()) {
        platform::system().openUrl(*link);
        platform::after(storeQuitDelay, [] { platform::system().quit(); }).detach();
    }
}

void stageWebViewObj::loadFailed()
{
    signalBusy(false);
    thecheckConnection.check(slink);
}

void stageWebViewObj::noConnection()
{
    signalBusy(false);
    mainBase::track(swrve::eventNames::Internet_error);
    if (mainBase::myAlert)
        mainBase::myAlert->showProblemConnecting();
}

void stageWebViewObj::startBusy()
{
    signalBusy(true);
    updateForwardButton();
    platform::after(longestBusy, [] { signalBusy(false); }).detach();
}

void stageWebViewObj::buttonCallBacks(gbutton& button, stage::Event* event)
{
    signalBusy(true);
    if (&button == buttonBackg.get()) {
        goBack(event);
    } else if (isOpen() && webView->canGoForward()) {
        webView->stop();
        webView->goForward();
    }
    updateForwardButton();
}

void stageWebViewObj::goBack(stage::Event* event)
{
    if (!isOpen() || !webView->canGoBack()) {
        destroy();
        return;
    }
    webView->stop();
    if (event != nullptr)
        event->preventDefault();
    webView->goBack();
}

void stageWebViewObj::updateForwardButton()
{
    if (isOpen())
        buttonForwardg->disableEnable(!webView->canGoForward());
}

void stageWebViewObj::destroy()
{
    if (!isOpen())
        return;
    b_show = false;
    pendingLoad.cancel();
    thePanel.addEvents(true);
    thecheckConnection.destroy();
    thebabygate.destroy();
    signalBusy(false);
    platform::destroyAndDrop(buttonBackg);
    platform::destroyAndDrop(buttonForwardg);
    viewListeners.clear();
    webView.reset();
    thismc->setVisible(false);

    if (const auto infoPanel = std::exchange(theipadInfo, {}))
        infoPanel->linkDone();
    if (const auto owner = std::exchange(thePageOwner, {})) {
        thePanel.showBorderAndButtons(true);
        owner->linkDone();
    }
}

}  // namespace app::crossCell
