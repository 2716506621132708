// The parental gate of the menu, which stands before every web page. One instance serves every opening.
#pragma once

#include "app/babygatePackage/babygateCallback.h"
#include "app/babygatePackage/gateKeypad.h"
#include "platform/Time.h"

namespace app::babygatePackage {

class babygate {
public:
    explicit babygate(const stage::ClipPtr& gateClip);

    /// Either receiver may be null. Those of a challenge that is still open are refused first.
    void showBabyGate(babygateCallback* webViewer, babygateCallback* siteFlow = nullptr, bool alternativeLook = false);

    /// Delivers the result after a moment, in which the last digit can be seen. It replaces one that is still waiting.
    void endGate(int result, bool closed = false);

    /// Hides the gate and drops a waiting result; it can be opened again.
    void destroy();

    bool b_show = false;  // from the opening until the result is delivered

private:
    void deliver(int result);

    stage::ClipPtr thismc;
    gateKeypad theKeypad;
    platform::Watched<babygateCallback> theWebViewer;
    platform::Watched<babygateCallback> theSiteFlow;
    platform::Timer pendingResult;
};

}  // namespace app::babygatePackage
