// The flow behind the maker-site button: is the device online, then the parental gate, then the maker's apps page.
#pragma once

#include "app/babygatePackage/babygateCallback.h"
#include "app/crossCell/checkConnection.h"
#include "app/crossCell/webPageCallback.h"
#include "platform/Time.h"
#include "stage/MovieClip.h"

namespace app::babygatePackage {
class babygate;
}
namespace app::crossCell {
class crossCellMenu;
}

namespace app::user {

class showwebsite final : public crossCell::connectionCallback,
                          public crossCell::webPageCallback,
                          public babygatePackage::babygateCallback {
public:
    /// `blocker`, which may be null, keeps taps off the menu for the first seconds of the wait for the network.
    showwebsite(babygatePackage::babygate& gate, crossCell::crossCellMenu& crossSell, stage::ClipPtr blocker = nullptr);

    void show();
    void connection() override;
    void noConnection() override;
    static void cancelAlert();
    void onGateClose(int result) override;
    void setVisible(bool /*show*/) override {}
    void linkDone() override;
    void destroy();

private:
    void setWaiting(bool waiting);

    babygatePackage::babygate& thebabygate;
    crossCell::crossCellMenu& thecrossSell;
    stage::ClipPtr mcStageEvents;
    crossCell::checkConnection thecheckConnection{*this};
    platform::Timer blockerTimeout;
};

}  // namespace app::user
