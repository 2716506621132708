#include "app/vantor/BabyGate.h"

#include "app/movieChildren.h"
#include "platform/Device.h"
#include "platform/System.h"

namespace app::vantor {

namespace {

constexpr platform::Milliseconds closingDelay{500};  // lets the last digit be seen

}  // namespace

BabyGate::BabyGate(const stage::MovieClip& menuMovie, std::function<void(answer)> onEnd)
    : theGate(requiredClip(menuMovie, "thebabygate"))
    , theKeypad(theGate)
    , endCallback(std::move(onEnd))
{
    const auto& device = platform::system().facts();
    const bool touchScreen = device.isIos() || device.isAndroid();
    theKeypad.ask(touchScreen ? stage::events::touchBegin : stage::events::press, [this](answer result) {
        if (result == answer::closed)
            close(result);
        else
            closingTimer = platform::after(closingDelay, [this, result] { close(result); });
    });
}

void BabyGate::close(answer result)
{
    theGate->setVisible(false);
    endCallback(result);
}

}  // namespace app::vantor
