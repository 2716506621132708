// From the menu into a mode, by way of the home button and the exit dialog, and back again.
#include "app/main.h"

#include "app/appcode/sceneManager.h"
#include "app/appcode/wobbetSensor/wobbetAudioSensor.h"
#include "app/appcodePackage/exitAnimationForAndroid.h"
#include "app/appcodePackage/homeButton.h"
#include "app/catalogue/modePositions.h"
#include "app/globalSettings.h"
#include "app/resizeForAndroid.h"
#include "app/startUpSteps.h"
#include "stage/Stage.h"

namespace app {

namespace {

constexpr double playFrameRate = 15;  // frames a second
constexpr const char* menuLocation = "Main";

}  // namespace

void main::gotoGame(const std::string& mode)
{
    theMode = mode;
    clearMenuSelect();
    resizeForAndroid::setOverflow(clip("leftoverflow"), clip("rightoverflow"));
    resizeForAndroid::showOverFlowBorders(true);

    dropPlayControls();
    theHomeButton = platform::makeOwned<appcodePackage::homeButton>(clip("loaderHomebutton"), *this,
                                                                    [this] { gotoTheGameAfterLoadedHomeButton(); });
    theHomeButton->loadSwf("assets/homeButtonandroid");
}

void main::gotoTheGameAfterLoadedHomeButton()
{
    theBabyexitAnimationForAndroid = platform::makeOwned<appcodePackage::exitAnimationForAndroid>(
        clip("loaderHomebutton"), *this, [this] { exitAnimationForAndroidloaded(); });
    theBabyexitAnimationForAndroid->loadSwf(isLandscape ? "assets/dialogOnExitlandscape"
                                                        : "assets/dialogOnExitportrait");
}

void main::exitAnimationForAndroidloaded()
{
    stage::current().setFrameRate(playFrameRate);
    playControlLabelPollEveryFrame = stage::current().enterFrame.connect(this, &main::checkButtonsonRender);
    for (const catalogue::playMode& mode : catalogue::playModes) {
        if (mode.id == theMode) {
            appmode = mode.appmode;
            trackNavigation(menuLocation, appmode);
            gotoAndStop(theMode + globalSettings::Language);
        }
    }
}

void main::swfManagerloaded()
{
    showScreenShot(false);
    appcode::sceneManager::removePreloadImage();
    resizeForAndroid::showOverFlowBorders(true);
    appcode::wobbetSensor::wobbetAudioSensor::b_Transiting = false;
}

void main::checkButtonsonRender()
{
    if (theBabyexitAnimationForAndroid)
        theBabyexitAnimationForAndroid->checkLabel();
    if (theHomeButton)
        theHomeButton->checkLabel();
}

void main::dropPlayControls()
{
    playControlLabelPollEveryFrame.cancel();
    platform::destroyAndDrop(theBabyexitAnimationForAndroid);
    platform::destroyAndDrop(theHomeButton);
}

void main::idleTimeoutCalled()
{
    if (thesceneManager && thesceneManager->isRunning())
        resetAndClearToMenu();
}

void main::resetAndClearToMenu()
{
    trackNavigation(appmode, menuLocation);
    resetDesignSpace();
    showScreenShot(true);
    loadData();
    destroy();
    gotoAndStop(rootFrames::beforeMenuLabel);
}

void main::resetAndClear()
{
    destroy();
    gotoAndStop(rootFrames::stageSetUp);
}

void main::destroy()
{
    if (thesceneManager)
        thesceneManager->destroy();
    if (currentLabel() != rootFrames::menuLabel)
        clearMenuSelect();
    if (sndEffects)
        sndEffects->gotoAndStop(1);
}

}  // namespace app
