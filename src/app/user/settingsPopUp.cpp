#include "app/user/settingsPopUp.h"

#include "app/gbutton.h"
#include "app/movieChildren.h"
#include "app/resizeForAndroid.h"
#include "app/restoredAtLaunch.h"
#include "app/user/backgroundMusicOption.h"
#include "app/user/homeOption.h"
#include "app/user/menuClouds.h"
#include "app/user/muteOption.h"
#include "app/user/settingsMenus.h"
#include "app/user/usLanguageOption.h"
#include "app/user/userDetails.h"

namespace app::user {

namespace {

const restoredAtLaunch statics(settingsPopUp::cloudframe);

// A panel wider than the design space is a backdrop, and is stretched to reach the ends of a long screen.
constexpr double panelLift = 250;  // units of the pop-up
constexpr double panelStretch = 1.5;

}  // namespace

settingsPopUp::settingsPopUp(stage::ClipPtr popupClip, settingsMenus& controller)
    : thismc(parked(std::move(popupClip)))
    , theCallBack(controller)
{
    using platform::makeOwned;
    theusLanguageOption = makeOwned<usLanguageOption>(requiredClip(*thismc, "USLanguageButton"), controller);
    if (const auto clip = thismc->clip("backroundMusic_obj"))
        backroundMusic = makeOwned<backgroundMusicOption>(clip);
    if (const auto clip = thismc->clip("theUsersDetails"))
        theuserDetails = makeOwned<userDetails>(*clip);
    if (const auto clip = thismc->clip("theMuteButton"))
        theMuteButton = makeOwned<muteOption>(clip, backroundMusic.get());
    if (const auto clip = thismc->clip("theHomeButton"))
        theHomeButton = makeOwned<homeOption>(clip);

    thesettingsButton = makeOwned<gbutton>(requiredClip(*thismc, "but_settings"));
    thesettingsButton->setController(this);
    enableSettingsButton();
}

void settingsPopUp::buttonCallBack(gbutton& /*button*/, stage::Event* /*event*/)
{
    openCloseSettings();
}

void settingsPopUp::openCloseSettings()
{
    b_OpeningClosing = !b_OpeningClosing;
    enableSettingsButton(false);
    addEvents(false);
    if (b_OpeningClosing) {
        stopClouds();
        theCallBack.playMC("openSettings", thismc->name());
        stretchPanel();
    } else {
        if (theuserDetails)
            theuserDetails->setName();
        theCallBack.playMC("closeSettings", thismc->name());
    }
}

void settingsPopUp::openwithoutanimation()
{
    theCallBack.stopMC("opened", thismc->name());
    stretchPanel();
    b_OpeningClosing = true;
    enableSettingsButton();
    addEvents(true);
    if (const auto clouds = menuClouds(thismc->parent()))
        clouds->gotoAndStop(cloudframe);
    stopClouds();
}

void settingsPopUp::settingsOpened()
{
    enableSettingsButton();
    addEvents(true);
    theCallBack.stopMC({}, thismc->name());
}

void settingsPopUp::settingsClosed()
{
    enableSettingsButton();
    theCallBack.stopMC("1", thismc->name());
    if (const auto clouds = menuClouds(thismc->parent()))
        clouds->play();
}

void settingsPopUp::stopClouds() const
{
    if (const auto clouds = menuClouds(thismc->parent())) {
        clouds->stop();
        cloudframe = clouds->currentFrame();
    }
}

void settingsPopUp::stretchPanel()
{
    const auto panel = std::dynamic_pointer_cast<stage::MovieClip>(thismc->childAt(0));
    if (thismc->currentFrame() == 1 || !panel || panel->width() <= resizeForAndroid::shortSide || panel->y() == yval)
        return;
    panel->setY(panel->y() - panelLift);
    panel->setScaleY(panel->scaleY() * panelStretch);
    yval = panel->y();
}

void settingsPopUp::enableSettingsButton(bool on)
{
    if (thesettingsButton)
        thesettingsButton->addTheEvents(on);
}

void settingsPopUp::addEvents(bool on)
{
    for (auto* toggle : std::initializer_list<optionToggle*>{theusLanguageOption.get(), backroundMusic.get(),
                                                             theMuteButton.get(), theHomeButton.get()}) {
        if (toggle != nullptr)
            toggle->enableEvent(on);
    }
    if (theuserDetails)
        theuserDetails->addEvents(on);
}

void settingsPopUp::destroy()
{
    b_OpeningClosing = false;
    thismc->gotoAndStop(1);
    platform::destroyAndDrop(thesettingsButton);
    platform::destroyAndDrop(theusLanguageOption);
    platform::destroyAndDrop(backroundMusic);
    platform::destroyAndDrop(theMuteButton);
    platform::destroyAndDrop(theHomeButton);
    platform::destroyAndDrop(theuserDetails);
}

}  // namespace app::user
