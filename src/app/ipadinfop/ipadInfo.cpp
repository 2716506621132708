#include "app/ipadinfop/ipadInfo.h"

#include "app/crossCell/crossCellMenu.h"
#include "app/gbutton.h"
#include "app/globalSettings.h"
#include "app/ipadinfop/tabController.h"
#include "app/mainBase.h"
#include "app/playTips/playtipsloader.h"
#include "app/resizeForAndroid.h"

#include <utility>

namespace app::ipadinfop {

namespace {

constexpr platform::Milliseconds armingDelay{500};

}  // namespace

ipadInfo::ipadInfo(stage::ClipPtr tabsClip, gbutton& infoButton, stage::ClipPtr menuMovie,
                   crossCell::crossCellMenu& crossSell, std::function<void(const stage::ClipPtr&)> vantorCallback)
    : themc(std::move(tabsClip))
    , infoButton(infoButton)
    , thismcparent(std::move(menuMovie))
    , thecrossSell(crossSell)
    , vantorCallback(std::move(vantorCallback))
{
    using fit = resizeForAndroid;
    themc->setY(themc->y() + (fit::stageHeight - fit::HEIGHT * fit::theScaleFactor) / 2);
    infoButton.setController(this);
    setup();
}

void ipadInfo::setup()
{
    if (isDestroyed())
        return;
    if (!thetabController)
        thetabController = platform::makeOwned<tabController>(*this, *thismcparent, thecrossSell);
    if (globalSettings::AcceptLicence == 0) {
        showLegalStatement();
    } else {
        settleFirstStart();
        if (std::exchange(globalSettings::bShowVantor, false) && vantorCallback)
            vantorCallback(thismcparent);
    }
    itimerInterval = platform::after(armingDelay, [this] { infoButton.addTheEvents(); });
}

void ipadInfo::settleFirstStart()
{
    if (!globalSettings::b_firstTimeStarted)
        return;
    globalSettings::b_firstTimeStarted = playTips::playtipsloader::b_resetStartupVariable;
    mainBase::saveData();
}

void ipadInfo::buttonCallBack(gbutton& /*button*/, stage::Event* /*event*/)
{
    showDialog();
}

void ipadInfo::showDialog()
{
    if (isDestroyed())
        return;
    isOpen = !isOpen;
    if (isOpen) {
        mainBase::trackNavigation("Main", "Info");
        thetabController->showTab(1);
    } else {
        thetabController->destroy(false);
        showParentTips();
        mainBase::trackNavigation("Info", "Main");
    }
}

void ipadInfo::showParentTips()
{
    if (isDestroyed() || !globalSettings::b_showGesturesInfoPlayTipsPopUps || !b_showParentTipsWhenclose)
        return;
    isOpen = true;
    thetabController->showPlayInitDialog();
    b_showParentTipsWhenclose = false;
}

void ipadInfo::showLegalStatement()
{
    if (isDestroyed())
        return;
    isOpen = true;
    b_showLicenceAgreement = true;
    thetabController->showTab(tabController::termsRequest, true);
}

void ipadInfo::hideLegalStatement()
{
    if (isDestroyed())
        return;
    isOpen = false;
    thetabController->destroy(false);
    setup();
    b_showLicenceAgreement = false;
}

void ipadInfo::showWebLink(const std::string& url)
{
    if (!isDestroyed() && thecrossCellMenu != nullptr)
        thecrossCellMenu->showWebLink(url, this);
}

void ipadInfo::setVisible(bool show)
{
    if (isDestroyed())
        return;
    infoButton.setVisible(show);
    themc->setVisible(show);
}

void ipadInfo::linkDone()
{
    setVisible(true);
    if (!isDestroyed() && thecrossCellMenu != nullptr)
        thecrossCellMenu->showBorderAndButtons(true);
}

void ipadInfo::destroy(bool /*ignored*/, bool withTabs)
{
    itimerInterval.cancel();
    thismcparent.reset();
    if (withTabs) {
        platform::destroyAndDrop(thetabController, true);
        themc.reset();
    }
}

}  // namespace app::ipadinfop
