// What the root controller does when the app is suspended or resumed, launched again, or asked to go back.
#include "app/main.h"

#include "app/appcode/sceneManager.h"
#include "app/appcode/wobbetSensor/wobbetAudioSensor.h"
#include "app/appcodePackage/exitAnimationForAndroid.h"
#include "app/globalSettings.h"
#include "app/playLogo.h"
#include "app/startUpSteps.h"
#include "app/titleTimeout.h"
#include "app/user/settingsMenus.h"
#include "app/velmoran/pinning/Pinning.h"
#include "platform/Device.h"
#include "platform/Lifecycle.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "stage/Stage.h"

namespace app {

namespace {

/// A pinned screen is the parents' way of keeping the child in the app, so the key is silently ignored.
void onPinned() {}

void onNotPinned()
{
    platform::system().quit();
}

/// Nothing is left to do on exit: whoever changes a setting saves it at once.
void onExisting() {}

}  // namespace

void main::listenToActivation()
{
    platform::Lifecycle& application = platform::lifecycle();
    applicationListeners.push_back(application.activated.connect(this, &main::onActivate));
    applicationListeners.push_back(application.deactivated.connect(this, &main::onDeactivate));
}

void main::listenToKeysAndLaunches()
{
    platform::Lifecycle& application = platform::lifecycle();
    applicationListeners.push_back(application.keyDown.connect(this, &main::checkKeyDown));
    applicationListeners.push_back(application.launched.connect(&main::onLaunch));
    applicationListeners.push_back(application.exiting.connect(onExisting));
}

void main::onDeactivate()
{
    pauseControllers(true);
    if (thewobbetAudioSensor)
        thewobbetAudioSensor->stop();
    if (currentFrame() == rootFrames::stageSetUp) {
        startHook.cancel();
        stop();
    } else if (inStepThatRestartsOnResume()) {
        platform::destroyAndDrop(theplayVideo);
    }
}

void main::onActivate()
{
    pauseControllers(false);
    if (thewobbetAudioSensor)
        thewobbetAudioSensor->start();
    if (inStepThatRestartsOnResume()) {
        platform::destroyAndDrop(theplayVideo);
        if (currentFrame() == rootFrames::stageSetUp)
            armStartHook();
        else
            gotoAndStop(rootFrames::stageSetUp);
    }

    stage::Stage& screen = stage::current();
    const bool heldUpright =
        screen.orientation == stage::Orientation::upright || screen.orientation == stage::Orientation::upsideDown;
    if (isLandscape && heldUpright)
        screen.aspectRatio = stage::AspectRatio::landscape;
}

void main::pauseControllers(bool paused)
{
    if (theidleTimeouts)
        theidleTimeouts->pause(paused);
    if (thesceneManager)
        thesceneManager->pause(paused);
    if (theSettingsMenus)
        theSettingsMenus->pause(paused);
    if (!globalSettings::b_MuteAudio)
        platform::audio().setGlobalVolume(paused ? 0 : 1);
}

void main::fixForWobbetAudioSensor()
{
    using appcode::wobbetSensor::wobbetAudioSensor;
    if (!thewobbetAudioSensor)
        return;
    thewobbetAudioSensor->destroy();
    thewobbetAudioSensor = platform::makeOwned<wobbetAudioSensor>(thewobbetAudioSensor->functionCallback);
    wobbetAudioSensor::gameAudioMode = wobbetAudioSensor::NO_MODE;
}

void main::checkKeyDown(platform::KeyPress& press)
{
    press.defaultPrevented = true;
    reboot();
}

void main::reboot()
{
    if (currentLabel() == rootFrames::menuLabel) {
        // Without a menu controller, a mode is on its way.
        if (!theSettingsMenus || theSettingsMenus->goBackForAndroid())
            return;
    } else if (currentFrame() >= rootFrames::menu) {
        if (theBabyexitAnimationForAndroid)
            theBabyexitAnimationForAndroid->playAnimation();
        return;
    }
    velmoran::pinning::Pinning::getInstance().checkPinning(onPinned, onNotPinned);
}

void main::onLaunch(const std::vector<std::string>& arguments)
{
    if (!arguments.empty() && arguments.front().starts_with("orrivane")
        && platform::contains(arguments.front(), "://wobbetplayer"))
        globalSettings::b_LaunchedFromWobbetPlayer = true;
}

}  // namespace app
