/*
 * Drives the panel clip by its frames: showTab turns a request into a record and a frame, has
 * tabControl place the page, then makes, labels and arms the buttons found on that frame. Taps
 * come back through tabCallBack, which leads to another showTab or hands over to the panel, the
 * alert or the web view. The buttons belong to one frame, so showTab clears them before it moves
 * the playhead, and a button that the frame lacks stays null.
 */
#include "app/ipadinfop/tabController.h"

#include "app/crossCell/alertManager.h"
#include "app/globalSettings.h"
#include "app/ipadinfop/ipadInfo.h"
#include "app/ipadinfop/playTipsDialog.h"
#include "app/ipadinfop/tabControl.h"
#include "app/mainBase.h"
#include "app/movieChildren.h"
#include "app/playTips/playtipsloader.h"
#include "app/swrve/eventNames.h"
#include "app/user/menuClouds.h"
#include "platform/Text.h"
#include "stage/TextField.h"

#include <algorithm>
#include <cmath>

namespace app::ipadinfop {

namespace {

constexpr unsigned licenceTab = 3;  // also holds the texts and links of the terms screen
// A record id, not a request: termsRequest is also 4, but shows record 2.
constexpr unsigned playTipsTab = 4;

constexpr int closedFrame = 1;
constexpr int playTipsFrame = 2;

// Requests 1 to 5 lie on frames 3 to 7, after the closed frame and the play tips frame.
int frameOf(unsigned request)
{
    return playTipsFrame + static_cast<int>(request);
}

std::string textOf(const platform::XmlElement& record, const char* element)
{
    return record.child(element).text();
}

bool isEmpty(const platform::XmlElement& record)
{
    return textOf(record, "name").empty() || textOf(record, "content").empty();
}

bool isIpadOnly(const platform::XmlElement& record)
{
    // NaN differs from 0 too, so without the second test a text that is not a number would count
    // as set.
    const double value = platform::toNumber(record.attribute("ipadOnly"));
    return value != 0 && !std::isnan(value);
}

void setCaption(const platform::Owned<tabgButton>& button, std::string text)
{
    if (button)
        button->setText(std::move(text));
}

}  // namespace

// The clip is declared first in the class because the web view and inumTabs are initialised from
// it. If the information text does not parse, thexmlData stays a default element.
tabController::tabController(ipadInfo& panel, const stage::MovieClip& menuMovie, crossCell::crossCellMenu& crossSell)
    : themc(parked(panel.themc))
    , theipadInfo(panel)
    , theclouds(user::menuClouds(&menuMovie))
    , webView(themc, crossSell)
    , inumTabs(themc->totalFrames() - 1)
{
    if (const auto parsed = platform::XmlElement::parse(playTips::playtipsloader::playTipsText))
        thexmlData = *parsed;
    if (theclouds)
        theclouds->play();
}

platform::XmlElement tabController::tabRecord(unsigned id) const
{
    return thexmlData.child("tab", "id", std::to_string(id));
}

void tabController::showTab(unsigned request, bool noGrab)
{
    // The native view is missing from a picture of the stage, so its snapshot has to be in place
    // before the curtain goes up.
    if (!noGrab) {
        if (thetabControl && thetabControl->usesWebView())
            webView.takeScreenGrab();
        mainBase::showScreenShot();
    }
    if (theclouds)
        theclouds->stop();
    clearTabs();

    // Requests 4 and 5 borrow records 2 and 3. Their frame and page file still follow the request
    // itself, so request 4 uses frame 6 and asks for "tab4".
    auto record = tabRecord(request < termsRequest ? request : request - 2);
    if (request == 1 && isEmpty(record)) {
        // The request changes along with the record, so that frame, page file and tracking below
        // all follow tab 2.
        request = 2;
        record = tabRecord(request);
        if (isIpadOnly(record) && !mainBase::b_isIPAD)
            return;
    }
    placePage(request, record, noGrab);
    // Before the buttons are made, since the next frame may hold buttons of its own.
    if (!globalSettings::b_showLienceAgreement)
        themc->gotoAndStop(themc->currentFrame() + 1);
    addTabs();
    labelTabs();
    fillTexts(textOf(record, "name"));
    if (request == licenceTab)
        mainBase::track(swrve::eventNames::Privacy_statement_tab);
    // addTabs armed every button before labelTabs decided which tabs to hide. This second pass
    // disarms the hidden ones, since arming depends on isEnabled.
    addEvents(true);
}

void tabController::placePage(unsigned request, const platform::XmlElement& record, bool noGrab)
{
    // The old page goes while its frame is still up, because its destroy blanks a text field of
    // that frame.
    platform::destroyAndDrop(thetabControl);
    themc->gotoAndStop(frameOf(request));
    const auto& loader = mainBase::theplaytipsloader;
    // Without a loader the name is empty, and the page then comes from the record's content.
    const std::string pageFile = loader ? loader->getAssets("tab" + std::to_string(request)) : "";
    thetabControl =
        platform::makeOwned<tabControl>(request, *themc, textOf(record, "content"), pageFile, webView, noGrab);
}

void tabController::labelTabs()
{
    unsigned id = 0;
    for (const auto& tab : lstOfTabs) {
        // The id is the place in the list, so it matches the number in the clip's name as long as
        // the frame has no gap in its tab clips.
        tab->id = ++id;
        const auto record = tabRecord(id);
        tab->setText(textOf(record, "name"));
        const bool withheld = id == licenceTab && !globalSettings::b_showLienceAgreement;
        tab->setVisible(!isIpadOnly(record) && !isEmpty(record) && !withheld);
        if (id == licenceTab && !tab->isEnabled) {
            setChildVisible(*themc, "privacybg", false);
            setChildVisible(*themc, "legalbg", false);
        }
    }
}

void tabController::fillTexts(const std::string& title)
{
    const auto licence = tabRecord(licenceTab);
    // Runs after addTabs, which makes the buttons anew. Captions for buttons that this frame lacks
    // are dropped, while the alert texts and links are kept for later taps.
    setCaption(theCloseButton, textOf(thexmlData, "closeButton"));
    setCaption(theAgreelicenceButton, textOf(licence, "licenceAcceptButton"));
    setCaption(theDeclinelicenceButton, textOf(licence, "licenceDeclineButton"));
    if (const auto theLicenceInstruction = themc->textField("theLicenceInstruction"))
        theLicenceInstruction->setHtmlText(textOf(licence, "licenceAcceptCheckBox"));
    slicenceTitle = textOf(licence, "licenceDeclineAlertTitle");
    slicenceMessage = textOf(licence, "licenceDeclineAlertMessage");
    slicenceOK = textOf(licence, "licenceDeclineAlertOK");
    sprivacyLink = textOf(licence, "privacyLink");
    slicenceLink = textOf(licence, "licenceLink");
    if (const auto titleBox = themc->textField("theTextBox"))
        titleBox->setText(title);
}

void tabController::addTabs()
{
    clearTabs();
    theCloseButton = makeButton("theCloseButton", true);
    theAgreelicenceButton = makeButton("mcAccept");
    thelinktoprivacy = makeButton("linktoprivacy");
    thelinktolicence = makeButton("linktolicence");
    theDeclinelicenceButton = makeButton("mcDecline");
    // inumTabs is only an upper bound taken from the frame count. Numbers without a clip are
    // skipped, so the list holds no null entries.
    for (int number = 1; number <= inumTabs; ++number) {
        if (auto tab = makeButton("tab" + std::to_string(number)))
            lstOfTabs.push_back(std::move(tab));
    }
    addEvents(true);
}

platform::Owned<tabgButton> tabController::makeButton(const std::string& name, bool withSound)
{
    const auto clip = themc->clip(name);
    if (!clip)
        return nullptr;
    auto button = platform::makeOwned<tabgButton>(clip, withSound);
    button->setController(this, &tabController::tabCallBack);
    return button;
}

void tabController::addEvents(bool on)
{
    for (auto* button : {theCloseButton.get(), theAgreelicenceButton.get(), theDeclinelicenceButton.get(),
                         thelinktoprivacy.get(), thelinktolicence.get()}) {
        if (button != nullptr)
            button->addTheEvents(on);
    }
    for (const auto& tab : lstOfTabs)
        tab->addTheEvents(on);
}

void tabController::clearTabs()
{
    platform::destroyAndDrop(thePlayTipsDialog);
    for (auto* button :
         {&theCloseButton, &theAgreelicenceButton, &theDeclinelicenceButton, &thelinktoprivacy, &thelinktolicence})
        platform::destroyAndDrop(*button);
    for (const auto& tab : lstOfTabs)
        tab->destroy();
    lstOfTabs.clear();
}

void tabController::tabCallBack(gbutton& button, stage::Event* event)
{
    // A button is recognised by its address, as the callback receives the inner gbutton and not
    // its wrapper.
    const auto is = [&](const platform::Owned<tabgButton>& known) { return known && &known->gbut == &button; };
    // Only the id is passed on, by value, because showTab empties lstOfTabs.
    if (const auto tab = std::find_if(lstOfTabs.begin(), lstOfTabs.end(), is); tab != lstOfTabs.end())
        chooseTab((*tab)->id);
    else if (is(theCloseButton) && themc->currentFrame() == frameOf(termsRequest))
        showTab(afterTermsRequest, true);
    else if (is(theCloseButton))
        theipadInfo.showDialog();
    else if (is(theAgreelicenceButton))
        acceptTerms();
    else if (is(theDeclinelicenceButton))
        declineTerms();
    else
        onHyperLinkEvent(event, is(thelinktoprivacy) ? sprivacyLink : slicenceLink);
}

void tabController::chooseTab(unsigned id)
{
    // A tap during a load is dropped, not queued, and a tap on the current tab does not reload it.
    if (stageWebViewForTabs::b_loadingContent || id == thecurrentIdTab)
        return;
    thecurrentIdTab = id;
    showTab(id);
}

void tabController::acceptTerms()
{
    globalSettings::AcceptLicence = 1;
    mainBase::saveData();
    theipadInfo.hideLegalStatement();
}

void tabController::declineTerms() const
{
    mainBase::track(swrve::eventNames::EULA_decline);
    // The texts are those of the last fillTexts call. Declining leaves AcceptLicence as it was.
    if (mainBase::myAlert)
        mainBase::myAlert->showCustomMessage(slicenceTitle, slicenceMessage, slicenceOK, nativeAlert_closeEventHandler);
}

void tabController::onHyperLinkEvent(stage::Event* /*event*/, const std::string& link)
{
    webView.openURLLink(link);
}

void tabController::showPlayInitDialog()
{
    themc->gotoAndStop(playTipsFrame);
    const auto record = tabRecord(playTipsTab);
    thePlayTipsDialog = platform::makeOwned<playTipsDialog>(*this);
    thePlayTipsDialog->showDialog(textOf(record, "content"), textOf(record, "learnMoreButton"),
                                  textOf(record, "closeButton"));
}

void tabController::gotoPlayTips()
{
    // Removes the play tips dialog too, so it is gone before showTab raises the curtain.
    clearTabs();
    theipadInfo.isOpen = true;
    showTab(1);
}

void tabController::closePlayTips()
{
    theipadInfo.isOpen = true;
    theipadInfo.showDialog();
}

void tabController::destroy(bool full)
{
    // Before the buttons go, so that the curtain shows the panel as the parent saw it.
    if (full) {
        thexmlData = {};
        webView.destroy();
    } else {
        // Only hides the web view, and the parsed records stay, so showTab can fill the panel
        // again.
        webView.showHtml("", false);
    }
    clearTabs();
    if (theclouds)
        theclouds->play();
    platform::destroyAndDrop(thetabControl);
    // No tab has this id, so after reopening even the tab shown last can be chosen.
    thecurrentIdTab = noTab;
    themc->gotoAndStop(closedFrame);
}

}  // namespace app::ipadinfop
