// One page of the information panel, placed in the tab web view, in a text field, or both, as its frame provides.
#pragma once

#include "stage/MovieClip.h"

#include <string>

namespace app::ipadinfop {

class stageWebViewForTabs;

class tabControl {
public:
    /// `assetUrl`, the address of a local page file, takes the place of `content` in the web view unless it is empty.
    tabControl(unsigned request, const stage::MovieClip& panelClip, const std::string& content,
               const std::string& assetUrl, stageWebViewForTabs& webView, bool noGrab);

    [[nodiscard]] bool usesWebView() const { return b_inWebView; }
    void destroy();

private:
    std::shared_ptr<stage::TextField> theTextBox;
    bool b_inWebView = false;
};

}  // namespace app::ipadinfop
