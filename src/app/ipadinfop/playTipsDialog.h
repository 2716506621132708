// The play-tips popup of the information panel: a short text, a way on to the first tab, and a way out.
#pragma once

#include "app/ipadinfop/tabgButton.h"
#include "platform/Owned.h"

namespace app::ipadinfop {

class tabController;

class playTipsDialog {
public:
    explicit playTipsDialog(tabController& controller);

    /// The panel clip must stand on the popup's frame.
    void showDialog(const std::string& text, const std::string& learnMoreText, const std::string& closeText);
    void dialogCallBack(gbutton& button, stage::Event* event = nullptr);
    void addEvents(bool on);
    void destroy();

private:
    platform::Owned<tabgButton> makeButton(const std::string& name, const std::string& text);

    tabController& thetabController;
    platform::Owned<tabgButton> theLearnMoreButton;
    platform::Owned<tabgButton> theCloseButton;
};

}  // namespace app::ipadinfop
