// The full-screen web viewer: a native web view above a bar with a back and a forward button, behind the parental gate.
// It shows http and https pages only, and hands links to the two stores over to the store apps.
#pragma once

#include "app/babygatePackage/babygateCallback.h"
#include "app/crossCell/alertCallback.h"
#include "app/crossCell/checkConnection.h"
#include "app/crossCell/webPageCallback.h"
#include "platform/Owned.h"
#include "platform/WebView.h"
#include "stage/MovieClip.h"

#include <vector>

namespace app {
class gbutton;
}

namespace app::babygatePackage {
class babygate;
}

namespace app::crossCell {

class crossCellMenu;

class stageWebViewObj final : public babygatePackage::babygateCallback,
                              public alertCallback,
                              public connectionCallback {
public:
    stageWebViewObj(stage::ClipPtr frame, babygatePackage::babygate& gate, crossCellMenu& panel);

    /// Closes an earlier opening first. An address of another scheme opens nothing; the owners still get `linkDone`.
    void showPage(const std::string& url, webPageCallback* infoPanel = nullptr, bool skipGate = false,
                  webPageCallback* owner = nullptr);

    void onGateClose(int result) override;
    void buttonCallBacks(gbutton& button, stage::Event* event = nullptr);

    /// One page back; on the first page, closes the viewer.
    void goBack(stage::Event* event = nullptr);

    /// Closes the viewer; it can be opened again.
    void destroy();

    void connection() override {}
    void noConnection() override;
    void cancelAlert() override { destroy(); }
    void OkAlert(bool ok) override;

    bool b_show = false;  // from the moment the page is revealed until the viewer closes

private:
    void makeWebView();
    platform::Owned<gbutton> makeButton(const std::string& name);
    void revealPage();
    void loadPage();
    void locationChanging(platform::Navigation& navigation);
    void loadFailed();
    void startBusy();
    void updateForwardButton();

    stage::ClipPtr thismc;
    babygatePackage::babygate& thebabygate;
    crossCellMenu& thePanel;
    checkConnection thecheckConnection{*this};

    // These last for one opening.
    std::string slink;
    platform::Watched<webPageCallback> theipadInfo;
    platform::Watched<webPageCallback> thePageOwner;
    std::unique_ptr<platform::WebView> webView;
    std::vector<platform::Handle> viewListeners;
    platform::Owned<gbutton> buttonBackg;
    platform::Owned<gbutton> buttonForwardg;
    platform::Handle pendingLoad;
    /// A page is open: the view exists from the opening until it is closed.
    [[nodiscard]] bool isOpen() const { return webView != nullptr; }
};

}  // namespace app::crossCell
