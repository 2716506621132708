#include "app/vantor/doVantorDialog.h"

#include "app/gbutton.h"
#include "app/globalSettings.h"
#include "app/resizeForAndroid.h"
#include "app/user/menuClouds.h"
#include "app/vantor/BabyGate.h"
#include "platform/Device.h"
#include "platform/System.h"
#include "stage/Stage.h"

#include <utility>

namespace app::vantor {

doVantorDialog::doVantorDialog(const stage::DisplayObject& root, stage::ClipPtr dialog, stage::ClipPtr menuMovie,
                               std::function<void()> onEnd)
    : theDialog(std::move(dialog))
    , theMenu(std::move(menuMovie))
    , endCallback(std::move(onEnd))
{
    const std::string& variant = globalSettings::vantorVariable;
    if (root.onStage() && theDialog && theMenu && (variant == "var_b" || variant == "var_c"))
        show(variant == "var_b" ? 1 : 2);
    else
        end();
}

doVantorDialog::~doVantorDialog()
{
    if (theDialog)
        theDialog->removeFromParent();
}

void doVantorDialog::show(int frame)
{
    stage::Stage& screen = stage::current();
    theDialog->gotoAndStop(frame);
    screen.addChild(theDialog);
    theDialog->setPosition(screen.stageWidth() / 2.0, screen.stageHeight() / 2.0);
    theDialog->setScale(resizeForAndroid::theScaleFactor);

    for (const char* name : {"theCloseButton", "theContinueButton", "theAppstoreButton"}) {
        if (auto clip = theDialog->clip(name)) {
            const auto& button = lstButtons.emplace_back(platform::makeOwned<gbutton>(std::move(clip)));
            button->setController(this, &doVantorDialog::tabCallBack);
            button->addTheEvents();
        }
    }
    theclouds = user::menuClouds(theMenu.get());
    if (theclouds)
        theclouds->stop();
}

void doVantorDialog::tabCallBack(gbutton& button, stage::Event* /*event*/)
{
    if (button.theMc->name() == "theAppstoreButton")
        openGate();
    else
        end();
}

void doVantorDialog::openGate()
{
    theDialog->setVisible(false);
    theGate = platform::makeOwned<BabyGate>(*theMenu, [this](BabyGate::answer result) {
        theGate.reset();
        theDialog->setVisible(true);
        if (result == BabyGate::answer::right)
            platform::system().openUrl(globalSettings::partnerStoreURL);
    });
}

void doVantorDialog::end()
{
    for (auto& button : lstButtons)
        platform::destroyAndDrop(button);
    if (theDialog)
        theDialog->removeFromParent();
    if (theclouds)
        theclouds->play();
    if (const auto onEnd = std::exchange(endCallback, nullptr))
        onEnd();
}

}  // namespace app::vantor
