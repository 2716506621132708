#include "app/mainBase.h"

#include "app/bkgrndmusic/backgroundMusic.h"
#include "app/crossCell/updater/preload/displayPreloadImage.h"
#include "app/globalSettings.h"
#include "app/restoredAtLaunch.h"
#include "app/saveRetrieveDetails.h"
#include "app/swrve/Swrve.h"
#include "app/titleTimeout.h"
#include "platform/Device.h"
#include "platform/System.h"
#include "stage/Stage.h"

#include <cmath>

namespace app {

namespace {

const restoredAtLaunch statics(mainBase::thedisplayPreloadImage, mainBase::bkgrndMusic, mainBase::sndEffects,
                               mainBase::thesaveRetrieveDetails, mainBase::myAlert, mainBase::theshowversionInfo,
                               mainBase::theupdatingCrossSells, mainBase::theplaytipsloader, mainBase::theidleTimeouts,
                               mainBase::swrveTracker, mainBase::b_isIPAD, mainBase::b_lowSpecDevice,
                               mainBase::isLandscape, mainBase::IsButtonPressed, mainBase::b_languageChanged,
                               mainBase::b_bkMusicPlaying, mainBase::appmode);

}  // namespace

bool mainBase::saveData()
{
    return thesaveRetrieveDetails && thesaveRetrieveDetails->saveDetails();
}

void mainBase::loadData()
{
    if (thesaveRetrieveDetails)
        thesaveRetrieveDetails->retrieveDetails();
}

void mainBase::track(std::string_view name, const swrve::Payload& payload)
{
    if (swrveTracker)
        swrveTracker->customEvent(std::string(name), payload);
}

void mainBase::trackNavigation(const std::string& from, const std::string& to)
{
    track(swrve::eventNames::Navigation_enter, {{"locationFrom", from}, {"locationTo", to}});
}

void mainBase::playSfx(std::string_view label)
{
    if (sndEffects && !label.empty())
        sndEffects->gotoAndPlay(label);
}

void mainBase::startTimeoutFromMenus(bool force)
{
    if (theidleTimeouts && (force || !titleTimeout::timedOut))
        theidleTimeouts->resetAndStartTimer();
}

void mainBase::stopTimeoutFromMenus()
{
    if (theidleTimeouts)
        theidleTimeouts->destroy();
}

void mainBase::showScreenShot(bool show)
{
    if (!thedisplayPreloadImage)
        return;
    if (show)
        thedisplayPreloadImage->takeScreenGrab();
    else
        thedisplayPreloadImage->destroy();
}

void mainBase::setQuality(bool high, bool force)
{
    if (high || force || b_lowSpecDevice)
        stage::current().quality = high ? stage::Quality::high : stage::Quality::medium;
}

void mainBase::playBKMusic(bool on, int index)
{
    if (!bkgrndMusic || (on && globalSettings::b_autoPlay_ReadMode))
        return;
    b_bkMusicPlaying = on;
    if (on)
        bkgrndMusic->playAudio(index);
    else
        bkgrndMusic->stopTheSound();
}

void mainBase::fadeOutMusic()
{
    if (bkgrndMusic)
        bkgrndMusic->fadeOutMusic();
}

void mainBase::setAudioForBkGround()
{
    if (bkgrndMusic && globalSettings::MODE != "RecordMode")
        bkgrndMusic->setAudioForBkGround();
}

int mainBase::generateRandomNumber()
{
    return static_cast<int>(std::lround(platform::system().random() * 2));
}

}  // namespace app
