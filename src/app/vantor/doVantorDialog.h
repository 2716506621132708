// The dialog that presents the partner firm's app, in the variant that the partner flag selects. Its store button lies
// behind a parental gate of its own.
#pragma once

#include "platform/Owned.h"
#include "stage/MovieClip.h"

#include <functional>
#include <vector>

namespace app {
class gbutton;
}

namespace app::vantor {

class BabyGate;

class doVantorDialog {
public:
    /// Shows `dialog` on the stage of `root`. With no variant selected, or no clip, `onEnd` runs before this returns.
    doVantorDialog(const stage::DisplayObject& root, stage::ClipPtr dialog, stage::ClipPtr menuMovie,
                   std::function<void()> onEnd);
    /// Takes the dialog off the stage, without the end callback.
    ~doVantorDialog();
    doVantorDialog(const doVantorDialog&) = delete;
    doVantorDialog& operator=(const doVantorDialog&) = delete;

    void tabCallBack(gbutton& button, stage::Event* event = nullptr);

    stage::ClipPtr theclouds;

private:
    void show(int frame);
    void openGate();
    void end();

    stage::ClipPtr theDialog;
    stage::ClipPtr theMenu;
    std::function<void()> endCallback;
    std::vector<platform::Owned<gbutton>> lstButtons;
    platform::Owned<BabyGate> theGate;
};

}  // namespace app::vantor
