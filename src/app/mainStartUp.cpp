// The start-up, state by state: stage set-up, logo, content-pack check, and the wait for what the menu needs. The
// order of the states, and their frames, are in startUpSteps.h.
#include "app/main.h"

#include "app/CustomEvent.h"
#include "app/checkUpdate.h"
#include "app/crossCell/alertManager.h"
#include "app/crossCell/crossCellMenu.h"
#include "app/crossCell/updater/updatingCrossSells.h"
#include "app/expects.h"
#include "app/globalSettings.h"
#include "app/movieChildren.h"
#include "app/playLogo.h"
#include "app/playTips/playtipsloader.h"
#include "app/resizeForAndroid.h"
#include "app/startUpSteps.h"
#include "platform/Text.h"
#include "stage/Stage.h"

#include <algorithm>
#include <iterator>

namespace app {

namespace {

using fit = resizeForAndroid;

constexpr int advertCount = 4;
constexpr double checkPanelGrowth = 0.1;  // of its scale, for each design width that fits across the stage

/// The id of the alert that explains a result of the content-pack check; null when the start-up just goes on.
const char* alertFor(int result)
{
    switch (result) {
    case checkUpdate::ACCESS_ERROR:
        return "accesserror";
    case checkUpdate::INCOMPLETE:
        return "incompleteerror";
    case checkUpdate::UNREACHABLE:
        return "internetunreachable";
    case checkUpdate::NOT_ENOUGH_SPACE:
        return "notenoughspace";
    case checkUpdate::TIMED_OUT:
        return "internettimedout";
    default:
        return nullptr;
    }
}

/// One thing that the menu needs: whether it is in, and the signal by which its source announces it. A feature that is
/// off has no source and leaves its flag set, and so counts as in.
struct menuNeed {
    bool (*isIn)();
    platform::Signal<>* (*announcement)();
};

/// The information file, the advert list and the alert texts.
const menuNeed menuNeeds[] = {
    {[] { return playTips::playtipsloader::b_loaded && !main::theplaytipsloader->s_previousXML.empty(); },
     [] { return main::theplaytipsloader ? &main::theplaytipsloader->localCopyRead : nullptr; }},
    {[] { return crossCell::updater::updatingCrossSells::b_loaded; },
     [] { return main::theupdatingCrossSells ? &main::theupdatingCrossSells->listRead : nullptr; }},
    {[] { return !main::myAlert->b_loading; }, [] { return main::myAlert ? &main::myAlert->textsIn : nullptr; }},
};

}  // namespace

/// A step that stands on a frame is started by jumping there, so that the frame's script does its work, as it does when
/// the timeline plays into it; any other is called.
void main::startStepAfter(std::size_t finished)
{
    for (std::size_t next = finished + 1; next < std::size(startUpSteps); ++next) {
        const startUpStep& step = startUpSteps[next];
        if (step.applies && !step.applies())
            continue;
        if (step.frame == offTimeline)
            (this->*step.action)();
        else
            gotoAndStop(step.frame);
        return;
    }
    (void)expects(false, "a start-up step after " + std::string(startUpSteps[finished].name));
}

/// The step in effect is the last that stands on the current frame or before it.
bool main::inStepThatRestartsOnResume() const
{
    bool restarts = false;
    for (const startUpStep& step : startUpSteps) {
        if (step.frame != offTimeline && step.frame <= currentFrame())
            restarts = step.restartsOnResume;
    }
    return restarts;
}

void main::setUpStage()
{
    stop();
    isLandscape = false;
    crossCell::crossCellMenu::totalAdds = advertCount;
    globalSettings::iPhoneOnly = false;
    stage::current().quality = stage::Quality::high;

    resetDesignSpace();
    refreshStageSize();
    fit::isAndroidDevice();
    showdebuggerTxt("width = " + platform::numberText(fit::stageWidth)
                    + " height = " + platform::numberText(fit::stageHeight));
    fit::setOverflow(clip("leftoverflow"), clip("rightoverflow"));
    fit::showOverFlowBorders(false);

    setChildVisible(*this, "mcSplash", false);
    armStartHook();
}

void main::armStartHook()
{
    startHook = stage::current().onNextFrame([this] { gotoSkipSettings(); });
}

void main::gotoSkipSettings()
{
    refreshStageSize();
    deviceScreenWidth = fit::stageWidth;
    deviceScreenHeight = fit::stageHeight;
    startStepAfter(stepNamed("setUpStage"));
}

void main::showDeveloperScreen()
{
    fit::expandToScreen(child("settingsScreen"));
}

void main::developerStartPressed()
{
    startStepAfter(stepNamed("awaitDeveloperStart"));
}

void main::startApp()
{
    refreshStageSize();
    play();
    if (!bLoadingJson)
        readTextFile();
    bLoadingJson = true;
}

void main::showLogo()
{
    stop();
    if (globalSettings::b_showSettings) {
        fit::isAndroidDevice();
        fit::readStageSize();
    }
    fixOrientationForAndroid();

    platform::destroyAndDrop(theplayVideo);
    theplayVideo =
        platform::makeOwned<playLogo>(playLogo::currentFile(), fit::shortSide, fit::longSide, *this, clip("ovIndex"));
    logoEnd = listen(playLogo::endLogo, this, &main::VideoEnded);
}

void main::calledForWobbetPlayer()
{
    VideoEnded();
}

void main::VideoEnded()
{
    logoEnd.cancel();
    startStepAfter(stepNamed("awaitLogoEnd"));
    refreshStageSize();
}

void main::showUpdateCheck()
{
    stop();
    if (const auto panel = child("mcCheck")) {
        const double width = stage::current().stageWidth();
        panel->setScale(1 + width / fit::shortSide * checkPanelGrowth);
        panel->setPosition(width / 2, stage::current().stageHeight() / 2.0);
    }
    thedownversion = globalSettings::videosVersion;
    update();
}

void main::update()
{
    updateSuccess = false;
    if (const auto skip = clipAt({"mcCheck", "mcCancel"}))
        skipButton = skip->listen(stage::events::release, this, &main::skipCheck);

    if (!globalSettings::g_VideoDownloadFeatureOn) {
        globalSettings::videosVersion = 1;
        saveData();
        nativeAlertCancel();
        return;
    }
    const std::string folder =
        globalSettings::theURL + globalSettings::updateDownloadFolder + "/" + globalSettings::Language + "/content/";
    dropCheck();
    chkUpdate = std::make_shared<checkUpdate>(folder, "assets.xml");
    addChild(chkUpdate);
    checkFinished = chkUpdate->listen(checkUpdate::FINISHED, this, &main::downloadfinished);
}

void main::downloadfinished(stage::Event& event)
{
    const int result = dynamic_cast<const CustomEvent&>(event).param();
    dropCheck();
    if (result <= checkUpdate::CANCELLED)
        updateSuccess = globalSettings::videosVersion != thedownversion;

    if (const char* alert = alertFor(result)) {
        myAlert->showProblemConnecting(alert, [root = platform::Watched<main>(this)] {
            if (root)
                root->nativeAlertCancel();
        });
    } else {
        nativeAlertCancel();
    }
}

void main::skipCheck(stage::Event& event)
{
    event.stopImmediatePropagation();
    dropCheck();
    globalSettings::LanguageDownloaded.clear();
    saveData();
    nativeAlertCancel();
}

void main::dropCheck()
{
    checkFinished.cancel();
    if (const auto check = std::move(chkUpdate)) {
        check->destroy();
        check->removeFromParent();
    }
}

void main::nativeAlertCancel()
{
    myAlert->b_isAlertOn = false;
    skipButton.cancel();
    showScreenShot(true);
    platform::destroyAndDrop(theplayVideo);
    fixOrientationForAndroid();

    if (b_languageChanged && updateSuccess) {
        installLanguagePack();
    } else {
        recreateAlertManager();
        if (updateSuccess && platform::toInt(globalSettings::playTipsUpdated) == 1)
            recreatePlayTipsLoader();
        if (updateSuccess)
            saveData();
        fallBackWithoutLanguagePack();
    }
    startStepAfter(stepNamed("awaitCheckAnswer"));
}

void main::recreateAlertManager()
{
    platform::destroyAndDrop(myAlert);
    myAlert = platform::makeOwned<crossCell::alertManager>();
}

void main::recreatePlayTipsLoader()
{
    platform::destroyAndDrop(theplaytipsloader);
    theplaytipsloader = platform::makeOwned<playTips::playtipsloader>(updateSuccess);
}

void main::reloadfromsettings()
{
    recreatePlayTipsLoader();
    recreateAlertManager();
    saveData();
    awaitMenuContent();
}

/// Each source announces its part; the flags are looked at on the next frame, as a source may announce from inside
/// its own work, and what is in already is seen on the first.
void main::awaitMenuContent()
{
    menuSources.clear();
    for (const menuNeed& need : menuNeeds) {
        if (platform::Signal<>* announcement = need.announcement())
            menuSources.push_back(announcement->connect(this, &main::menuContentArrived));
    }
    menuContentArrived();
}

void main::menuContentArrived()
{
    menuWait = stage::current().onNextFrame([this] { checkUpdatesLoaded(); });
}

void main::checkUpdatesLoaded()
{
    if (!std::all_of(std::begin(menuNeeds), std::end(menuNeeds), [](const menuNeed& need) { return need.isIn(); }))
        return;
    menuSources.clear();
    saveData();
    startStepAfter(stepNamed("awaitMenuContent"));
}

void main::preloadMenu()
{
    stop();
    if (theupdatingCrossSells)
        theupdatingCrossSells->runOutOftimetoLoadedXml("didn't have enough time to download");
    theplaytipsloader->runOutOftimetoLoadedXml("ran out of time");
    theplaytipsloader->loadContent(this, &main::imagesLoaded);
}

void main::imagesLoaded()
{
    if (theupdatingCrossSells && theupdatingCrossSells->problemDownloadingXML) {
        awaitAdvertPictures();
        return;
    }
    advertSource.cancel();
    advertWait.cancel();
    gotoMain();
    if (globalSettings::launchNum == countedLaunches)
        ++globalSettings::launchNum;
    saveData();
}

/// Like the menu's wait, it looks on the frame after the announcement, when the list has finished what it was doing.
void main::awaitAdvertPictures()
{
    advertSource = theupdatingCrossSells->picturesIn.connect(
        [this] { advertWait = stage::current().onNextFrame([this] { imagesLoaded(); }); });
}

void main::gotoMain()
{
    theplaytipsloader->downloadXML();
    startStepAfter(stepNamed("awaitMenuPictures"));
}

void main::resetDesignSpace()
{
    fit::WIDTH = isLandscape ? fit::longSide : fit::shortSide;
    fit::HEIGHT = isLandscape ? fit::shortSide : fit::longSide;
}

void main::refreshStageSize()
{
    fit::readStageSize();
    fixOrientationForAndroid();
}

void main::fixOrientationForAndroid()
{
    if (deviceScreenWidth < 0) {
        deviceScreenWidth = fit::stageWidth;
        deviceScreenHeight = fit::stageHeight;
    }
    const stage::Stage& screen = stage::current();
    const bool turned =
        isLandscape ? screen.stageWidth() < screen.stageHeight() : screen.stageWidth() > screen.stageHeight();
    if (turned) {
        fit::stageWidth = deviceScreenWidth;
        fit::stageHeight = deviceScreenHeight;
    }
}

}  // namespace app
