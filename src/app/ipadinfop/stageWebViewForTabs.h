// The native web view that shows the information panel's pages. It lies above the display and is in no screen grab, so
// each change takes several frames: a snapshot stands in for the view, under the curtain, until the view is ready.
// Links do not navigate here: they open in the full-screen viewer, behind the parental gate.
#pragma once

#include "app/crossCell/webPageCallback.h"
#include "platform/WebView.h"
#include "stage/Bitmap.h"
#include "stage/MovieClip.h"

#include <functional>
#include <vector>

namespace app::crossCell {
class crossCellMenu;
}

namespace app::ipadinfop {

class stageWebViewForTabs final : public crossCell::webPageCallback {
public:
    /// A page has been asked for and not yet revealed.
    static inline bool b_loadingContent = false;

    stageWebViewForTabs(stage::ClipPtr panelClip, crossCell::crossCellMenu& crossSell);

    /// Where the next page goes, in stage pixels.
    void setViewPort(const platform::Rect& rect);

    /// Loads a page from HTML text or, with `isFile`, from an address. Without `show`, hides the view instead.
    void showHtml(const std::string& text, bool show = true, bool destroyAfter = false, bool isFile = false,
                  bool noGrab = false);

    void takeScreenGrab();
    void removeScreenGrab();

    void openURLLink(const std::string& url);
    void setVisible(bool show) override;
    void linkDone() override;
    void destroy();

private:
    using steps = std::vector<std::function<void()>>;

    /// Runs one step on each of the next frames, in place of what `chain` was running.
    static void runOverFrames(platform::Handle& chain, steps frames);

    void hide();
    void makeWebView();
    void paintIntoCurtain();
    void loadPage();
    void loadCompleted();
    void countFrame();
    void endLoading();
    void placeView();
    void locationChanging(platform::Navigation& navigation);

    stage::ClipPtr thetabs;  // null after `destroy`
    [[nodiscard]] bool isDestroyed() const { return thetabs == nullptr; }
    stage::ClipPtr thescreenGrabHolder;
    crossCell::crossCellMenu& thecrossSell;
    std::unique_ptr<platform::WebView> webView;
    platform::Handle linkListener;
    std::vector<platform::Handle> loadListeners;
    std::shared_ptr<stage::Bitmap> screenobj;
    platform::Rect theviewRect;
    std::string stxt;         // the page, or its address
    std::string thelocation;  // the link that is being opened
    bool b_isLoaded = false;  // the view has been given its first rectangle
    bool b_show = false;
    bool b_destroy = false;
    bool b_dontDoScreenGrab = false;
    bool b_loadFile = false;
    bool b_inWebViewer = false;  // the gate or the full-screen viewer is up, and the page must not cover it
    int iRenterCnt = 0;
    // A page tells of its load but not of its layout, so it is shown after a count of frames: counting them is the
    // wait itself.
    platform::Handle layoutWaitEveryFrame;
    platform::Handle hideSteps;
    platform::Handle linkSteps;
};

}  // namespace app::ipadinfop
