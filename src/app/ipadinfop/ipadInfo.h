// The information panel, the parents' corner of the menu. It knows whether the panel is open and what comes first when
// the menu is built: the terms, or the partner dialog. The pages themselves are the tabs controller's.
#pragma once

#include "app/crossCell/alertCallback.h"
#include "app/crossCell/webPageCallback.h"
#include "platform/Owned.h"
#include "platform/Time.h"
#include "stage/MovieClip.h"

#include <functional>

namespace app {
class gbutton;
}

namespace app::crossCell {
class crossCellMenu;
}

namespace app::ipadinfop {

class tabController;

class ipadInfo final : public crossCell::webPageCallback, public crossCell::alertCallback {
public:
    /// The button and the cross-sell block must last until `destroy`. `vantorCallback` may be empty.
    ipadInfo(stage::ClipPtr tabsClip, gbutton& infoButton, stage::ClipPtr menuMovie,
             crossCell::crossCellMenu& crossSell, std::function<void(const stage::ClipPtr&)> vantorCallback);

    void setup();
    void buttonCallBack(gbutton& button, stage::Event* event);

    /// Opens the panel on its first tab, or closes it.
    void showDialog();
    void showLegalStatement();
    /// The terms have been accepted.
    void hideLegalStatement();

    void setcrossCellMenu(crossCell::crossCellMenu* block) { thecrossCellMenu = block; }
    void showWebLink(const std::string& url);
    void setVisible(bool show) override;
    void linkDone() override;

    void OkAlert(bool /*ok*/) override {}
    void cancelAlert() override { showParentTips(); }

    void destroy(bool ignored = false, bool withTabs = true);

    stage::ClipPtr themc;
    gbutton& infoButton;
    platform::Owned<tabController> thetabController;
    crossCell::crossCellMenu* thecrossCellMenu = nullptr;
    bool isOpen = false;                  // on a tab page or the terms screen
    bool b_showLicenceAgreement = false;  // the terms were put up and are not accepted yet

private:
    static void settleFirstStart();
    void showParentTips();

    stage::ClipPtr thismcparent;  // null after `destroy`
    [[nodiscard]] bool isDestroyed() const { return thismcparent == nullptr; }
    crossCell::crossCellMenu& thecrossSell;
    std::function<void(const stage::ClipPtr&)> vantorCallback;
    bool b_showParentTipsWhenclose = false;
    platform::Timer itimerInterval;
};

}  // namespace app::ipadinfop
