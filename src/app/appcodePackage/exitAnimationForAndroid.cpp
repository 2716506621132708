#include "app/appcodePackage/exitAnimationForAndroid.h"

#include "app/expects.h"
#include "app/mainBase.h"
#include "app/resizeForAndroid.h"
#include "platform/Log.h"

#include <utility>

namespace app::appcodePackage {

namespace {

constexpr const char* dialogName = "theexitOnAndroid";
constexpr double dialogWidth = 156.25;  // design units

}  // namespace

exitAnimationForAndroid::exitAnimationForAndroid(stage::ClipPtr holder, mainBase& controller,
                                                 std::function<void()> loaded)
    : timelinemc(this)
    , themainMC(std::move(holder))
    , theController(controller)
    , funcloaded(std::move(loaded))
{
    operations.offer("animationCompleted", this, &exitAnimationForAndroid::animationCompleted);
    operations.offer("playAnimation", this, &exitAnimationForAndroid::playAnimation, {1.0});
    operations.offer("resizeButton", this, &exitAnimationForAndroid::resizeButton);
}

void exitAnimationForAndroid::swfLoaded(timelinemc& /*movie*/)
{
    if (!hasMovie() || !expects(themainMC != nullptr, "a holder clip for the exit dialog"))
        return;
    themainMC->addChild(thismc);
    thismc->setAllInput(false);
    thismc->setVisible(false);
    thisbut = thismc->clip(dialogName);
    if (!thisbut)
        platform::logError(std::string("the exit dialog's movie has no ") + dialogName);
    resizeButton();
    if (const auto notify = std::exchange(funcloaded, nullptr))
        notify();
}

void exitAnimationForAndroid::resizeButton()
{
    using fit = resizeForAndroid;
    if (!hasButton())
        return;
    thisbut->gotoAndStop(1);
    fit::expandToScreen(thisbut);
    thisbut->setX((fit::stageWidth - dialogWidth * fit::theScaleFactor) / 2);
}

void exitAnimationForAndroid::playAnimation(bool /*show*/)
{
    if (!hasButton() || !hasMovie())
        return;
    if (thisbut->currentFrame() == 1) {
        thismc->setVisible(true);
        playMC("2", dialogName);
    } else {
        stopMC({}, dialogName);
        theController.resetAndClearToMenu();
    }
}

void exitAnimationForAndroid::animationCompleted()
{
    if (!hasMovie())
        return;
    thismc->setVisible(false);
    stopMC("1", dialogName);
}

void exitAnimationForAndroid::destroy()
{
    animationCompleted();
    thisbut.reset();
    timelinemc::destroy();
}

}  // namespace app::appcodePackage
