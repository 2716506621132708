#include "app/appcodePackage/homeButton.h"

#include "app/expects.h"
#include "app/globalSettings.h"
#include "app/mainBase.h"
#include "app/resizeForAndroid.h"
#include "platform/Log.h"
#include "stage/Stage.h"

#include <utility>

namespace app::appcodePackage {

namespace {

constexpr const char* buttonName = "theHomeButtonMc";

// The button's width, as a share of the screen's shorter side.
constexpr double phoneShare = 0.1378;
constexpr double tabletShare = 0.1225;

constexpr double overhang = 10;      // pixels beyond the right edge
constexpr double notchShare = 0.04;  // of the usable height

bool editionUsesRightCorner()
{
    const std::string& edition = globalSettings::updateDownloadFolder;
    return edition == "wobbetupdatefiles" || edition == "tazzleupdatefiles" || edition == "zorlinupdatefiles";
}

}  // namespace

homeButton::homeButton(stage::ClipPtr holder, mainBase& controller, std::function<void()> loaded)
    : timelinemc(this)
    , themainMC(std::move(holder))
    , theController(controller)
    , funcloaded(std::move(loaded))
{
    operations.offer("animationCompleted", this, &homeButton::animationCompleted);
    operations.offer("resizeButton", this, &homeButton::resizeButton);
    operations.offer("EnableAfterTimeDelay", this, &homeButton::EnableAfterTimeDelay);
    operations.offer("addevents", this, &homeButton::addevents);
    operations.offer("doubleClick", this, &homeButton::doubleClick);
    operations.offer("setVisible", this, &homeButton::setVisible);
    operations.offer("timerCallBack", this, &homeButton::timerCallBack);
    operations.offer("reset", this, &homeButton::reset);
    operations.offer("clearTimers", this, &homeButton::clearTimers);
}

void homeButton::swfLoaded(timelinemc& /*movie*/)
{
    if (!hasMovie() || !expects(themainMC != nullptr, "a holder clip for the home button"))
        return;
    themainMC->addChild(thismc);
    thisbut = thismc->clip(buttonName);
    if (!thisbut)
        platform::logError(std::string("the home button's movie has no ") + buttonName);
    resizeButton();
    if (const auto notify = std::exchange(funcloaded, nullptr))
        notify();
}

void homeButton::resizeButton()
{
    if (!hasButton())
        return;
    if (!globalSettings::b_showHomeButton) {
        thisbut->setVisible(false);
        return;
    }
    b_isOpened = false;
    thisbut->setChildrenTakeInput(false);
    fitToCorner();
    itimerDelay = platform::after(TIME_TO_ACTIVE, [this] { EnableAfterTimeDelay(); });
}

void homeButton::fitToCorner() const
{
    using fit = resizeForAndroid;
    const stage::Stage& screen = stage::current();
    const double share = mainBase::b_isIPAD && !globalSettings::iPhoneOnly ? tabletShare : phoneShare;
    fit::expandToScreen(thisbut);
    thisbut->scaleBy(share * std::min(screen.stageWidth(), screen.stageHeight()) / thisbut->width());

    const stage::Rect box = thisbut->bounds(screen);
    const double left = editionUsesRightCorner() ? screen.stageWidth() - box.width + overhang : 0;
    thisbut->setPosition(thisbut->x() + left - box.x, thisbut->y() + fit::iOverFlowArea - box.y);
    if (fit::b_iphonex && fit::iOverFlowArea == 0)
        thisbut->setY(notchShare * fit::stageHeight);
}

void homeButton::EnableAfterTimeDelay()
{
    addevents(true);
    itimerDelay.cancel();
}

void homeButton::addevents(bool on)
{
    pressListener.cancel();
    releaseListener.cancel();
    if (!on || !hasButton())
        return;
    pressListener = thisbut->listen(stage::events::press, this, &homeButton::mouseDownEvt);
    releaseListener = thisbut->listen(stage::events::release, this, &homeButton::mouseUpEvt);
}

void homeButton::mouseDownEvt()
{
    cancelSparkle();
}

void homeButton::mouseUpEvt(stage::Event& event)
{
    cancelSparkle();
    if (thisbut->currentFrame() == 1) {
        timerCallBack();
        playOnLater();
    } else {
        event.stopImmediatePropagation();
        doubleClick();
    }
}

void homeButton::doubleClick()
{
    cancelSparkle();
    b_isOpened = false;
    reset();
    theController.resetAndClearToMenu();
}

void homeButton::animationCompleted()
{
    b_isOpened = true;
    playOnLater();
    addevents(true);
}

void homeButton::playOnLater()
{
    timeInterval = platform::after(TIME_TO_DEACTIVE, [this] { timerCallBack(); });
}

void homeButton::timerCallBack()
{
    addevents(true);
    playMC({}, buttonName);
    clearTimers();
}

void homeButton::reset()
{
    if (b_isOpened)
        playMC({}, buttonName);
    else
        stopMC("1", buttonName);
    b_isOpened = false;
    clearTimers();
}

void homeButton::clearTimers()
{
    timeInterval.cancel();
}

void homeButton::cancelSparkle() const
{
    if (const stage::ClipPtr sparkle = theController.theSparkleAnimation())
        sparkle->gotoAndStop(1);
}

void homeButton::setVisible(bool visible)
{
    if (thisbut && globalSettings::b_showHomeButton)
        thisbut->setVisible(visible);
}

void homeButton::destroy()
{
    if (isDestroyed())
        return;
    reset();
    itimerDelay.cancel();
    addevents(false);
    thisbut.reset();
    timelinemc::destroy();
}

}  // namespace app::appcodePackage
