#include "app/user/showwebsite.h"

#include "app/babygatePackage/babygate.h"
#include "app/crossCell/busySignal.h"
#include "app/crossCell/crossCellMenu.h"
#include "app/globalSettings.h"
#include "app/swrve/eventNames.h"

namespace app::user {

namespace {

constexpr platform::Milliseconds longestBlock{4000};

}  // namespace

showwebsite::showwebsite(babygatePackage::babygate& gate, crossCell::crossCellMenu& crossSell, stage::ClipPtr blocker)
    : thebabygate(gate)
    , thecrossSell(crossSell)
    , mcStageEvents(std::move(blocker))
{
}

void showwebsite::show()
{
    setWaiting(true);
    thecheckConnection.check(globalSettings::probeURL);
    // Only the menu is given back: a late answer is still acted on.
    blockerTimeout = platform::after(longestBlock, [this] { setWaiting(false); });
}

void showwebsite::setWaiting(bool waiting)
{
    blockerTimeout.cancel();
    crossCell::signalBusy(waiting);
    if (mcStageEvents)
        mcStageEvents->setVisible(waiting);
}

void showwebsite::connection()
{
    setWaiting(false);
    thebabygate.showBabyGate(nullptr, this);
}

void showwebsite::noConnection()
{
    mainBase::track(swrve::eventNames::Internet_error);
    if (mainBase::myAlert)
        mainBase::myAlert->showProblemConnecting({}, cancelAlert);
    setWaiting(false);
}

void showwebsite::cancelAlert()
{
    if (mainBase::myAlert)
        mainBase::myAlert->b_isAlertOn = false;
}

void showwebsite::onGateClose(int result)
{
    thebabygate.destroy();
    if (result != PASSED || !mainBase::myAlert)
        return;
    mainBase::trackNavigation("Main", "Website");
    thecrossSell.showWebLink(mainBase::myAlert->adURL, nullptr, true, this);
}

void showwebsite::linkDone()
{
    mainBase::trackNavigation("Website", "Main");
}

void showwebsite::destroy()
{
    thecheckConnection.destroy();
    setWaiting(false);
}

}  // namespace app::user
