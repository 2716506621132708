#include "app/appcode/transitionloader/navbutton.h"

#include "app/mainBase.h"

namespace app::appcode::transitionloader {

// The frames "up", "down" and "disable" are optional: a jump to a label that the clip lacks changes nothing.

navbutton::navbutton(stage::ClipPtr clip)
    : theMc(std::move(clip))
{
    rollup();
    theMc->setChildrenTakeInput(false);
    theMc->gotoAndStop(1);
}

void navbutton::addTheEvents(bool on)
{
    handlers.clear();
    if (on) {
        handlers.push_back(theMc->listen(stage::events::release, this, &navbutton::clickEvent));
        handlers.push_back(theMc->listen(stage::events::leave, this, &navbutton::rollup));
        handlers.push_back(theMc->listen(stage::events::enter, this, &navbutton::rollover));
        handlers.push_back(theMc->listen(stage::events::press, this, &navbutton::rolloverBegin));
    }
    theMc->setAllInput(on);
    if (stage::Container* movie = theMc->parent())
        movie->setAllInput(on);
}

void navbutton::disableEnable(bool disable)
{
    mainBase::IsButtonPressed = false;
    addTheEvents(!disable);
    if (disable)
        theMc->gotoAndStop("disable");
    else
        rollup();
}

void navbutton::destroy()
{
    addTheEvents(false);
    rollup();
    funcCallBack = nullptr;
}

void navbutton::rolloverBegin()
{
    mainBase::IsButtonPressed = true;
    rollover();
}

void navbutton::rollover()
{
    isDown = true;
    theMc->gotoAndStop("down");
}

void navbutton::rollup()
{
    isDown = false;
    mainBase::IsButtonPressed = false;
    theMc->gotoAndStop("up");
}

void navbutton::clickEvent(stage::Event& event)
{
    mainBase::IsButtonPressed = false;
    if (!isDown)
        return;
    // Called through a copy, since the controller may destroy this button.
    if (const auto callBack = funcCallBack)
        callBack(*this, &event);
    theMc->gotoAndStop("up");
}

}  // namespace app::appcode::transitionloader
