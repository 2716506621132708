#include "app/ipadinfop/playTipsDialog.h"

#include "app/ipadinfop/tabController.h"
#include "app/movieChildren.h"
#include "stage/TextField.h"

namespace app::ipadinfop {

playTipsDialog::playTipsDialog(tabController& controller)
    : thetabController(controller)
{
}

void playTipsDialog::showDialog(const std::string& text, const std::string& learnMoreText, const std::string& closeText)
{
    if (const auto txt = thetabController.themc->textField("txt"))
        txt->setHtmlText(text);
    theLearnMoreButton = makeButton("learnMore", learnMoreText);
    theCloseButton = makeButton("closeDialog", closeText);
    addEvents(true);
}

platform::Owned<tabgButton> playTipsDialog::makeButton(const std::string& name, const std::string& text)
{
    auto button = platform::makeOwned<tabgButton>(requiredClip(*thetabController.themc, name));
    button->setController(this, &playTipsDialog::dialogCallBack);
    button->setText(text);
    return button;
}

void playTipsDialog::dialogCallBack(gbutton& button, stage::Event* /*event*/)
{
    if (button.theMc->name() == "learnMore")
        thetabController.gotoPlayTips();
    else
        thetabController.closePlayTips();
    destroy();
}

void playTipsDialog::addEvents(bool on)
{
    for (auto* button : {theLearnMoreButton.get(), theCloseButton.get()}) {
        if (button != nullptr)
            button->addTheEvents(on);
    }
}

void playTipsDialog::destroy()
{
    platform::destroyAndDrop(theLearnMoreButton);
    platform::destroyAndDrop(theCloseButton);
}

}  // namespace app::ipadinfop
