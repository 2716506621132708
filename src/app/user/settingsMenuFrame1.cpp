#include "app/user/settingsMenuFrame1.h"

#include "app/babygatePackage/babygate.h"
#include "app/crossCell/crossCellMenu.h"
#include "app/gbutton.h"
#include "app/globalSettings.h"
#include "app/ipadinfop/ipadInfo.h"
#include "app/mainBase.h"
#include "app/movieChildren.h"
#include "app/resizeForAndroid.h"
#include "app/user/settingsPopUp.h"
#include "app/user/showwebsite.h"
#include "platform/Device.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "stage/Stage.h"

#include <algorithm>

namespace app::user {

namespace {

constexpr platform::Milliseconds launchUrlDelay{500};  // after a resume, by when the launch URL has arrived
constexpr double youngestAge = 6;                      // months
constexpr double oldestAge = 18;
constexpr int monthsInYear = 12;

/// The child's age in months follows the calendar.
void advanceAge()
{
    const auto today = platform::currentMonth();
    const int month = static_cast<int>(static_cast<unsigned>(today.month())) - 1;
    const int year = static_cast<int>(today.year());
    const std::string currentKey = std::to_string(month) + "_" + std::to_string(year);
    std::string& storedKey = globalSettings::theDate;
    if (globalSettings::autoPlay_levels != "auto" || !globalSettings::b_glenwickSelected || storedKey.empty()
        || storedKey == currentKey)
        return;

    double age = platform::toInt(platform::toNumber(globalSettings::Age));
    if (const auto stored = platform::split(storedKey, "_"); stored.size() >= 2) {
        const double passed =
            (year - platform::toNumber(stored[1])) * monthsInYear + (month - platform::toNumber(stored[0]));
        if (passed > 0)
            age = std::clamp(age + passed, youngestAge, oldestAge);
    }
    storedKey = currentKey;
    globalSettings::Age = std::to_string(platform::toInt(age));
    mainBase::saveData();
}

}  // namespace

settingsMenuFrame1::settingsMenuFrame1(stage::ClipPtr movieRoot, settingsMenus& controller, stage::ClipPtr inputBlocker,
                                       babygatePackage::babygate& gate,
                                       const settingsMenus::partnerOpener& vantorCallback)
    : thismc(std::move(movieRoot))
    , theCallBack(controller)
    , mcStageEvents(std::move(inputBlocker))
    , thebabygate(gate)
{
    thesettingsPopUp = platform::makeOwned<settingsPopUp>(requiredClip(*thismc, "settingspopupMenu"), controller);
    thismc->stop();
    advanceAge();
    resizeComponent();
    buildControls(vantorCallback);
}

void settingsMenuFrame1::resizeComponent()
{
    if (isDestroyed())
        return;
    const stage::Stage& screen = stage::current();
    resizeForAndroid::stageWidth = std::min(screen.stageWidth(), screen.stageHeight());
    resizeForAndroid::stageHeight = std::max(screen.stageWidth(), screen.stageHeight());

    if (const auto sky = thismc->clip("ambientClouds")) {
        resizeForAndroid::expandToFillScreen(sky->child("borders"));
        resizeForAndroid::expandToScreen(sky->child("menuclouds"));
    }
    for (const char* name : {"playMode1", "playMode2", "playMode3", "playMode4", "thelogo", "theTabs", "but_retShelf",
                             "info", "infolience", "ovicon"})
        resizeForAndroid::expandToScreen(thismc->child(name));
    resizeForAndroid::expandToScreen(thismc->child("settingspopupMenu"), {.clampVertical = true});
}

void settingsMenuFrame1::buildControls(const settingsMenus::partnerOpener& vantorCallback)
{
    const auto theborderoverlay = thismc->clip("borderoverlay");
    buildReturnButton();
    theinfo = platform::makeOwned<gbutton>(requiredClip(*thismc, "info"));
    theplayGame1 = makeButton(requiredClip(*thismc, "playMode1"));
    theplayGame2 = makeButton(thismc->clip("playMode2"));
    theplayGame3 = makeButton(thismc->clip("playMode3"));
    theplayGame4 = makeButton(thismc->clip("playMode4"));
    thecrossSell = platform::makeOwned<crossCell::crossCellMenu>(requiredClip(*thismc, "thewebComponent"), thebabygate,
                                                                 nullptr, requiredClip(*thismc, "but_retShelf"),
                                                                 theborderoverlay, *theinfo);
    themsgGestureDiag = platform::makeOwned<ipadinfop::ipadInfo>(requiredClip(*thismc, "theTabs"), *theinfo, thismc,
                                                                 *thecrossSell, vantorCallback);
    themsgGestureDiag->setcrossCellMenu(thecrossSell.get());
    theAdbutton = makeButton(requiredClip(*thismc, "ovicon"));
    addEvents(true);
    thesettingsPopUp->addEvents(true);
    website = platform::makeOwned<showwebsite>(thebabygate, *thecrossSell, mcStageEvents);
}

void settingsMenuFrame1::buildReturnButton()
{
    platform::destroyAndDrop(thebut_retShelf);
    const auto clip = requiredClip(*thismc, "but_retShelf");
    clip->setVisible(globalSettings::b_LaunchedFromWobbetPlayer);
    if (globalSettings::b_LaunchedFromWobbetPlayer)
        thebut_retShelf = makeButton(clip);
}

platform::Owned<gbutton> settingsMenuFrame1::makeButton(stage::ClipPtr clip)
{
    if (!clip)
        return nullptr;
    auto button = platform::makeOwned<gbutton>(std::move(clip));
    button->setController(this);
    return button;
}

std::vector<platform::Owned<gbutton>*> settingsMenuFrame1::buttons()
{
    return {&thebut_retShelf, &theinfo, &theplayGame1, &theplayGame2, &theplayGame3, &theplayGame4, &theAdbutton};
}

void settingsMenuFrame1::addEvents(bool on)
{
    for (const auto* button : buttons()) {
        if (*button)
            (*button)->addTheEvents(on);
    }
}

void settingsMenuFrame1::buttonCallBack(gbutton& button, stage::Event* /*event*/)
{
    if (&button == thebut_retShelf.get()) {
        platform::system().openUrl("orrivanewobbetplayer://");
    } else if (&button == theAdbutton.get()) {
        website->show();
    } else {
        mainBase::showScreenShot(true);
        destroy();
        theCallBack.gotoGame(button.theMc->name());
    }
}

void settingsMenuFrame1::settingsOpened()
{
    if (thesettingsPopUp)
        thesettingsPopUp->settingsOpened();
}

void settingsMenuFrame1::settingsClosed()
{
    if (thesettingsPopUp)
        thesettingsPopUp->settingsClosed();
}

bool settingsMenuFrame1::goBackForAndroid()
{
    if (isDestroyed())
        return false;
    if (thebabygate.b_show) {
        thebabygate.endGate(babygatePackage::babygateCallback::REFUSED, true);
        return true;
    }
    if (thecrossSell->goBackForAndroid())
        return true;
    if (themsgGestureDiag->isOpen && !themsgGestureDiag->b_showLicenceAgreement) {
        themsgGestureDiag->showDialog();
        return true;
    }
    if (thesettingsPopUp->b_OpeningClosing) {
        thesettingsPopUp->openCloseSettings();
        return true;
    }
    return false;
}

void settingsMenuFrame1::pause(bool paused)
{
    if (!paused)
        resumeTimer = platform::after(launchUrlDelay, [this] { checkWobbetPlayer(); });
}

void settingsMenuFrame1::checkWobbetPlayer()
{
    if (isDestroyed())
        return;
    buildReturnButton();
    if (thebut_retShelf)
        thebut_retShelf->addTheEvents();
}

void settingsMenuFrame1::destroy()
{
    platform::destroyAndDrop(thesettingsPopUp);
    platform::destroyAndDrop(themsgGestureDiag);
    platform::destroyAndDrop(thecrossSell);
    for (auto* button : buttons())
        platform::destroyAndDrop(*button);
    thismc.reset();
    platform::destroyAndDrop(website);
}

}  // namespace app::user
