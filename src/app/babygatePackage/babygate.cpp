#include "app/babygatePackage/babygate.h"

#include "app/mainBase.h"
#include "app/swrve/eventNames.h"

namespace app::babygatePackage {

namespace {

constexpr platform::Milliseconds resultDelay{500};
constexpr int standardFrame = 1;
constexpr int alternativeFrame = 3;

}  // namespace

babygate::babygate(const stage::ClipPtr& gateClip)
    : thismc(gateClip)
    , theKeypad(gateClip)
{
    thismc->setVisible(false);
    thismc->gotoAndStop(standardFrame);
}

void babygate::showBabyGate(babygateCallback* webViewer, babygateCallback* siteFlow, bool alternativeLook)
{
    // A late network answer can open the gate over another challenge, whose pass must not count for this one.
    if (b_show)
        deliver(babygateCallback::REFUSED);

    theWebViewer = webViewer;
    theSiteFlow = siteFlow;
    if (const int frame = alternativeLook ? alternativeFrame : standardFrame; frame <= thismc->totalFrames())
        thismc->gotoAndStop(frame);
    theKeypad.ask(stage::events::press, [this](gateKeypad::answer answer) {
        const bool passed = answer == gateKeypad::answer::right;
        endGate(passed ? babygateCallback::PASSED : babygateCallback::REFUSED, answer == gateKeypad::answer::closed);
    });
    b_show = true;
}

void babygate::endGate(int result, bool /*closed*/)
{
    theKeypad.stopListening();
    pendingResult = platform::after(resultDelay, [this, result] { deliver(result); });
    mainBase::track(swrve::eventNames::Baby_gate_exit,
                    {{"Status", result == babygateCallback::PASSED ? "pass" : "fail"}});
}

void babygate::deliver(int result)
{
    pendingResult.cancel();
    b_show = false;
    for (const auto& receiver : {theWebViewer, theSiteFlow}) {
        if (receiver)
            receiver->onGateClose(result);
    }
}

void babygate::destroy()
{
    b_show = false;
    pendingResult.cancel();
    theKeypad.stopListening();
    thismc->setVisible(false);
}

}  // namespace app::babygatePackage
