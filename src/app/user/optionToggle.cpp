#include "app/user/optionToggle.h"

#include "app/mainBase.h"

namespace app::user {

optionToggle::optionToggle(stage::ClipPtr clip, forcedRestart restart)
    : thismc(std::move(clip))
    , restart(restart)
{
    // A switch is redrawn under the finger, which must not count as leaving it and coming back.
    thismc->setChildrenTakeInput(false);
    mainBase::startTimeoutFromMenus();
}

void optionToggle::enableEvent(bool on)
{
    if (!on || !isAvailable()) {
        handlers.clear();
    } else if (handlers.empty()) {
        handlers.push_back(thismc->listen(stage::events::press, this, &optionToggle::rollover));
        handlers.push_back(thismc->listen(stage::events::enter, this, &optionToggle::rollover));
        handlers.push_back(thismc->listen(stage::events::release, this, &optionToggle::clickEvent));
    }
}

void optionToggle::clickEvent()
{
    mainBase::startTimeoutFromMenus(restart == forcedRestart::atTap);
    showState(!isON);
    writeSetting();
    mainBase::saveData();
    settingSaved();
}

void optionToggle::rollover() const
{
    mainBase::playSfx(theSound);
    mainBase::startTimeoutFromMenus(restart == forcedRestart::atPress);
}

void optionToggle::showState(bool on)
{
    isON = on;
    thismc->gotoAndStop(on ? "on" : "off");
}

}  // namespace app::user
