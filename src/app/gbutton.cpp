#include "app/gbutton.h"

#include "app/mainBase.h"
#include "platform/Device.h"
#include "platform/System.h"
#include "stage/TextField.h"

namespace app {

namespace {

// The return-to-player button ends the app, so it ignores a finger that is still down from the screen before.
constexpr platform::Milliseconds returnArmingDelay{1000};
constexpr platform::Milliseconds returnQuitDelay{500};

}  // namespace

gbutton::gbutton(stage::ClipPtr clip)
    : theMc(std::move(clip))
{
    gbutton::statesAvailable();
    showState(isUpAvailable, "up");
    theMc->setChildrenTakeInput(false);
    mainBase::startTimeoutFromMenus();
}

void gbutton::statesAvailable()
{
    isUpAvailable = theMc->hasLabel("up");
    isDownAvailable = theMc->hasLabel("down");
    isDisableAvailable = theMc->hasLabel("disable");
}

void gbutton::addTheEvents(bool on)
{
    if (b_destroyed)
        return;
    if (!on) {
        handlers.clear();
        b_armingDue = false;
        showState(isUpAvailable, "up");
    } else if (isReturnToPlayer()) {
        b_armingDue = true;
        itimerdelay = platform::after(returnArmingDelay, [this] { setActiveAfterTime(); });
    } else {
        attachHandlers();
    }
    b_disabled = false;
    refreshText();
}

void gbutton::setText(std::string text)
{
    theText = std::move(text);
    refreshText();
}

void gbutton::setVisible(bool visible)
{
    if (!b_destroyed)
        theMc->setVisible(visible);
}

void gbutton::disableEnable(bool disable)
{
    addTheEvents(!disable);
    b_disabled = disable;
    if (disable) {
        showState(isDisableAvailable, "disable");
    } else {
        isDown = false;
        showState(isUpAvailable, "up");
    }
    refreshText();
}

void gbutton::destroy()
{
    clearTimerToActivate();
    addTheEvents(false);
    rollup();
    funcCallBack = nullptr;
    b_destroyed = true;
}

void gbutton::beginTouch(stage::Event& /*event*/)
{
    b_activeButton = true;
    rollover();
}

void gbutton::endTouch(stage::Event& event)
{
    if (b_activeButton)
        clickEvent(&event);
    b_activeButton = false;
}

void gbutton::rollover()
{
    isDown = true;
    showState(isDownAvailable, "down");
    refreshText();
    mainBase::startTimeoutFromMenus(true);
}

void gbutton::rollup()
{
    b_activeButton = false;
    isDown = false;
    showState(isUpAvailable, "up");
    refreshText();
}

void gbutton::clickEvent(stage::Event* event)
{
    mainBase::playSfx(theSound);
    if (isDown && callController(event)) {
        // A button that its own callback has disabled must go on looking so.
        showState(isUpAvailable && !b_disabled, "up");
        if (isReturnToPlayer())
            itimerdelay = platform::after(returnQuitDelay, [this] { exitProgram(); });
    }
    refreshText();
}

bool gbutton::callController(stage::Event* event)
{
    mainBase::startTimeoutFromMenus(true);
    // A copy, because the controller may destroy this button.
    if (const auto callBack = funcCallBack)
        callBack(*this, event);
    return !b_destroyed;
}

void gbutton::showState(bool available, std::string_view label)
{
    if (available && !b_destroyed)
        theMc->gotoAndStop(label);
}

bool gbutton::isReturnToPlayer() const
{
    return theMc->name() == "but_retShelf";
}

void gbutton::attachHandlers()
{
    if (!handlers.empty())
        return;
    handlers.push_back(theMc->listen(stage::events::press, this, &gbutton::beginTouch));
    handlers.push_back(theMc->listen(stage::events::release, this, &gbutton::endTouch));
    handlers.push_back(theMc->listen(stage::events::enter, this, &gbutton::rollover));
    handlers.push_back(theMc->listen(stage::events::leave, this, &gbutton::rollup));
}

void gbutton::setActiveAfterTime()
{
    if (b_armingDue)
        attachHandlers();
}

void gbutton::clearTimerToActivate()
{
    itimerdelay.cancel();
}

void gbutton::exitProgram()
{
    clearTimerToActivate();
    platform::system().quit();
}

void gbutton::refreshText()
{
    // Each frame of the clip may hold a text box of its own.
    if (const auto theTextBox = theMc->textField("theTextBox"); theTextBox && !b_destroyed)
        theTextBox->setHtmlText(theText);
}

}  // namespace app
