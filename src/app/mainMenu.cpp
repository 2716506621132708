// The root controller's side of the menu: putting it up, polling its labels, taking it down, and the partner dialog.
#include "app/main.h"

#include "app/playTips/playtipsloader.h"
#include "app/resizeForAndroid.h"
#include "app/user/settingsMenus.h"
#include "app/vantor/doVantorDialog.h"
#include "stage/Stage.h"

namespace app {

namespace {

using fit = resizeForAndroid;

constexpr double menuFrameRate = 12;  // frames a second

// The strip along the bottom, in shares of the screen's height.
constexpr double stripHeight = 0.08;
constexpr double stripTop = 0.93;

void fitBottomStrip(const stage::ClipPtr& strip)
{
    if (!strip)
        return;
    fit::expandToFillScreen(strip);
    strip->setAllInput(false);
    strip->setHeight(strip->height() * stripHeight);
    strip->setY(fit::stageHeight * stripTop);
}

}  // namespace

void main::showMenu()
{
    setQuality(true, true);
    startTimeoutFromMenus();
    fit::resetResizeForLargeScreens(stage::current().stageHeight(), true);
    fit::expandToFillScreen(child("mcStageEvents"));
    platform::destroyAndDrop(theSettingsMenus);
    theSettingsMenus = platform::makeOwned<user::settingsMenus>(
        clip("loader"), std::bind_front(&main::gotoGame, this), clip("mcStageEvents"),
        std::bind_front(&main::menuSettingsLoaded, this), std::bind_front(&main::doVantor, this));

    fitBottomStrip(clip("mcStagefix"));
    stage::current().setFrameRate(menuFrameRate);
    dropPlayControls();
    theSettingsMenus->loadSwf("assets/settings");
    setQuality();
}

void main::menuSettingsLoaded()
{
    fit::showOverFlowBorders(false);
    menuLabelPollEveryFrame = stage::current().exitFrame.connect(this, &main::renderSettings);
}

void main::renderSettings()
{
    if (theSettingsMenus)
        theSettingsMenus->checkLabel();
}

void main::clearMenuSelect(bool noRefresh)
{
    stopTimeoutFromMenus();
    theplaytipsloader->clearLoadedImages();
    if (!noRefresh)
        theplaytipsloader->downloadXML();
    menuLabelPollEveryFrame.cancel();
    platform::destroyAndDrop(theSettingsMenus);
}

void main::doVantor(const stage::ClipPtr& menuMovie)
{
    vantorDialog = platform::makeOwned<vantor::doVantorDialog>(*this, stage::instantiate(*movie(), "vantordialogs"),
                                                               menuMovie, [this] { endVantor(); });
}

void main::endVantor()
{
    vantorDialog.reset();
}

}  // namespace app
