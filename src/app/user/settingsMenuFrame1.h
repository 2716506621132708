// The menu screen: it turns the clips of the menu movie's first frame into working controls, owns the pop-up and the
// screens of the parent area, and answers the back key for all of them.
#pragma once

#include "app/user/settingsMenus.h"
#include "platform/Time.h"

#include <vector>

namespace app {
class gbutton;
}
namespace app::crossCell {
class crossCellMenu;
}
namespace app::ipadinfop {
class ipadInfo;
}

namespace app::user {

class settingsPopUp;
class showwebsite;

class settingsMenuFrame1 {
public:
    /// The controller and the gate must last until `destroy`. The blocker and the function may be empty.
    settingsMenuFrame1(stage::ClipPtr movieRoot, settingsMenus& controller, stage::ClipPtr inputBlocker,
                       babygatePackage::babygate& gate, const settingsMenus::partnerOpener& vantorCallback);

    void buttonCallBack(gbutton& button, stage::Event* event);
    void addEvents(bool on);
    void settingsOpened();
    void settingsClosed();

    /// Closes the innermost thing that is open, and returns whether there was one.
    bool goBackForAndroid();

    void pause(bool paused);
    /// Rebuilds the return-to-player button: the player app may have launched this one while it was away.
    void checkWobbetPlayer();
    void resizeComponent();
    void destroy();

    platform::Owned<settingsPopUp> thesettingsPopUp;
    platform::Owned<showwebsite> website;

private:
    void buildControls(const settingsMenus::partnerOpener& vantorCallback);
    void buildReturnButton();
    /// Null without a clip.
    platform::Owned<gbutton> makeButton(stage::ClipPtr clip);
    std::vector<platform::Owned<gbutton>*> buttons();

    stage::ClipPtr thismc;  // null after `destroy`
    [[nodiscard]] bool isDestroyed() const { return thismc == nullptr; }
    settingsMenus& theCallBack;
    stage::ClipPtr mcStageEvents;
    babygatePackage::babygate& thebabygate;
    platform::Owned<ipadinfop::ipadInfo> themsgGestureDiag;
    platform::Owned<crossCell::crossCellMenu> thecrossSell;
    platform::Owned<gbutton> theplayGame1;
    platform::Owned<gbutton> theplayGame2;
    platform::Owned<gbutton> theplayGame3;
    platform::Owned<gbutton> theplayGame4;
    platform::Owned<gbutton> theinfo;
    platform::Owned<gbutton> theAdbutton;
    platform::Owned<gbutton> thebut_retShelf;
    platform::Timer resumeTimer;
};

}  // namespace app::user
