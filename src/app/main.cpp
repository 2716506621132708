// The construction of the root controller: its frame scripts, and the objects that last as long as the process.
#include "app/main.h"

#include "app/bkgrndmusic/backgroundMusic.h"
#include "app/catalogue/modePositions.h"
#include "app/crossCell/alertManager.h"
#include "app/crossCell/updater/preload/displayPreloadImage.h"
#include "app/crossCell/updater/updatingCrossSells.h"
#include "app/globalSettings.h"
#include "app/packJournal.h"
#include "app/playTips/playtipsloader.h"
#include "app/saveRetrieveDetails.h"
#include "app/showversionInfoFromScroller.h"
#include "app/startUpSteps.h"
#include "app/swrve/Swrve.h"
#include "app/titleTimeout.h"
#include "platform/Device.h"
#include "platform/System.h"
#include "platform/Text.h"

namespace app {

using platform::contains;
using platform::makeOwned;

void main::onCreated()
{
    addFrameScripts();
    if (globalSettings::b_disableCrossSells)
        crossCell::updater::updatingCrossSells::b_loaded = true;  // so that the menu never waits for an advert list
    b_languageChanged = false;

    thedisplayPreloadImage = makeOwned<crossCell::updater::preload::displayPreloadImage>(self());
    const std::string os = platform::lowerCased(platform::system().facts().os);
    b_isIPAD = contains(os, "ipad");
    bkgrndMusic = makeOwned<bkgrndmusic::backgroundMusic>();
    sndEffects = clip("effects");

    thesaveRetrieveDetails = makeOwned<saveRetrieveDetails>();
    listenToActivation();
    loadData();
    packJournal::takeUp();  // what a killed content-pack run left, before anything reads the pack
    applyVersionResets();
    if (globalSettings::launchNum < countedLaunches)
        ++globalSettings::launchNum;
    getLanguage();

    // The version overlay may switch to the test server, so it comes before whatever downloads.
    myAlert = makeOwned<crossCell::alertManager>();
    theshowversionInfo = makeOwned<showversionInfoFromScroller>(self());
    if (!globalSettings::b_disableCrossSells)
        theupdatingCrossSells = makeOwned<crossCell::updater::updatingCrossSells>();
    theplaytipsloader = makeOwned<playTips::playtipsloader>();
    b_lowSpecDevice = contains(os, "iphone2") || contains(os, "ipad1");

    listenToKeysAndLaunches();
    keepAway();
    theidleTimeouts = makeOwned<titleTimeout>();
    startTrackingUsage();
    if (b_SendLanguage)
        track(swrve::eventNames::Language, {{"Language", globalSettings::Language}});
}

void main::addFrameScripts()
{
    for (const startUpStep& step : startUpSteps) {
        if (step.frame != offTimeline)
            addFrameScript(step.frame, [this, action = step.action] { (this->*action)(); });
    }

    for (const catalogue::modePosition& position : catalogue::modePositions())
        addFrameScript(position.frame, [this, position] { startMode(position); });
    // The frame behind each group's positions is laid out like them, but starts nothing.
    for (const catalogue::languageGroup& group : catalogue::languageGroups)
        addFrameScript(group.firstFrame + static_cast<int>(catalogue::playModes.size()), [this] { fitSceneClips(); });
}

void main::startTrackingUsage()
{
    if (globalSettings::swrveDoEvents) {
        swrveTracker = makeOwned<swrve::Swrve>(globalSettings::swrveAppIDGoogle, globalSettings::swrveApiKeyGoogle,
                                               globalSettings::swrveTestInterval, globalSettings::swrveTestUser);
    }
}

}  // namespace app
