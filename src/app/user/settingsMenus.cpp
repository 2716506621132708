#include "app/user/settingsMenus.h"

#include "app/babygatePackage/babygate.h"
#include "app/expects.h"
#include "app/globalSettings.h"
#include "app/mainBase.h"
#include "app/movieChildren.h"
#include "app/resizeForAndroid.h"
#include "app/restoredAtLaunch.h"
#include "app/showversionInfoFromScroller.h"
#include "app/swrve/eventNames.h"
#include "app/user/settingsMenuFrame1.h"
#include "app/user/settingsPopUp.h"
#include "stage/Stage.h"

#include <utility>

namespace app::user {

namespace {

const restoredAtLaunch statics(settingsMenus::b_reloadMenu);

constexpr platform::Milliseconds reloadDelay{30};  // lets the tap that asked for it end first

std::string onOff(bool on)
{
    return on ? "on" : "off";
}

std::string settingsText()
{
    return onOff(globalSettings::BG_Ground_Music_ON) + "_" + onOff(!globalSettings::b_MuteAudio) + "_"
           + onOff(globalSettings::b_showHomeButton) + "_" + onOff(globalSettings::b_showUSLanguage);
}

}  // namespace

settingsMenus::settingsMenus(stage::ClipPtr holder, modeStarter modeStart, stage::ClipPtr inputBlocker,
                             std::function<void()> loaded, partnerOpener vantorCallback)
    : timelinemc(this)
    , themainMC(std::move(holder))
    , thefunctCallback(std::move(modeStart))
    , mcStageEvents(std::move(inputBlocker))
    , loadedfuncCallback(std::move(loaded))
    , vantorCallback(std::move(vantorCallback))
{
    if (mcStageEvents)
        mcStageEvents->setVisible(false);
    operations.offer("settingsOpened", this, &settingsMenus::settingsOpened);
    operations.offer("settingsClosed", this, &settingsMenus::settingsClosed);
    operations.offer("reloadForLanguage", this, &settingsMenus::reloadForLanguage);
    operations.offer("showMenuScreen", this, &settingsMenus::showMenuScreen);
    operations.offer("gotoGame", this, &settingsMenus::gotoGame);
    operations.offer("goBackForAndroid", this, &settingsMenus::goBackForAndroid);
}

void settingsMenus::swfLoad(const std::string& path)
{
    loadSwf(path);
}

void settingsMenus::swfLoaded(timelinemc& /*movie*/)
{
    if (isDestroyed() || !expects(themainMC != nullptr, "a holder clip for the menu"))
        return;
    destroyScreenAndGate();  // of an earlier movie, if a label had this one loaded
    themainMC->addChild(thismc);
    const auto gateClip = requiredClip(*thismc, "thebabygate");
    thebabygate = platform::makeOwned<babygatePackage::babygate>(gateClip);
    resizeForAndroid::expandToFillScreen(thismc->child("borderOverlay"));
    resizeForAndroid::expandToScreen(gateClip, {.centre = true});
    resizeForAndroid::expandToFillScreen(thismc->child("borderMask"));
    resizeForAndroid::expandToScreen(thismc->child("paws"));
    showMenuScreen(1);

    if (const auto loaded = std::exchange(loadedfuncCallback, nullptr))
        loaded();
    if (std::exchange(b_reloadMenu, false) && theFirstMenuScreen)
        theFirstMenuScreen->thesettingsPopUp->openwithoutanimation();
    mainBase::showScreenShot(false);
}

void settingsMenus::showMenuScreen(int screen)
{
    if (!thebabygate)
        return;  // the label of frame 1 is read before the movie is handed over
    platform::destroyAndDrop(theFirstMenuScreen);
    thebabygate->destroy();
    if (screen == 1) {
        stopMC("firstScreen");
        theFirstMenuScreen =
            platform::makeOwned<settingsMenuFrame1>(thismc, *this, mcStageEvents, *thebabygate, vantorCallback);
    } else if (screen == 2) {
        stopMC("secondScreen");
    }
    mainBase::showScreenShot(false);
}

void settingsMenus::settingsOpened()
{
    mainBase::trackNavigation("Main", "Settings");
    if (theFirstMenuScreen)
        theFirstMenuScreen->settingsOpened();
    settingsWhenOpened = settingsText();
}

void settingsMenus::settingsClosed()
{
    mainBase::trackNavigation("Settings", "Main");
    if (theFirstMenuScreen)
        theFirstMenuScreen->settingsClosed();
    if (settingsText() == settingsWhenOpened)
        return;
    mainBase::track(swrve::eventNames::SettingsChange, {{"background_music", onOff(globalSettings::BG_Ground_Music_ON)},
                                                        {"sound", onOff(!globalSettings::b_MuteAudio)},
                                                        {"home_button", onOff(globalSettings::b_showHomeButton)},
                                                        {"US_Language", onOff(globalSettings::b_showUSLanguage)}});
}

void settingsMenus::reloadForLanguage()
{
    if (isDestroyed() || !expects(themainMC != nullptr, "a holder clip for the menu"))
        return;
    mainBase::showScreenShot(true);
    b_reloadMenu = true;
    const platform::Watched<mainBase> root = dynamic_cast<mainBase*>(themainMC->parent());
    platform::after(reloadDelay, [root] {
        if (root)
            root->reloadForLanguage();
    }).detach();
}

void settingsMenus::gotoGame(const std::string& mode)
{
    if (thefunctCallback && !isDestroyed())
        thefunctCallback(mode);
}

void settingsMenus::pause(bool paused)
{
    timelinemc::pause(paused);
    if (theFirstMenuScreen)
        theFirstMenuScreen->pause(paused);
}

bool settingsMenus::goBackForAndroid()
{
    return theFirstMenuScreen && theFirstMenuScreen->goBackForAndroid();
}

void settingsMenus::destroyScreenAndGate()
{
    platform::destroyAndDrop(theFirstMenuScreen);
    platform::destroyAndDrop(thebabygate);
}

void settingsMenus::destroy()
{
    if (mainBase::theshowversionInfo && !isDestroyed())
        mainBase::theshowversionInfo->reset();
    destroyScreenAndGate();
    if (const auto holder = std::exchange(themainMC, nullptr)) {
        stage::current().setFocus(holder);
        holder->removeChild(thismc);
    }
    timelinemc::destroy();
}

}  // namespace app::user
