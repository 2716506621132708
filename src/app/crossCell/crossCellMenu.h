// The menu's advert panel: a small advert that opens a large one with a link. It also owns the full-screen web viewer,
// so every page of the parent area opens through it, whether or not the adverts are switched on.
#pragma once

#include "app/crossCell/stageWebViewObj.h"
#include "app/crossCell/updater/adAssets.h"

namespace app::crossCell {

class crossCellMenu final : public updater::crossSellCallback {
public:
    /// The gate and the information button must outlive the panel. `infoPanel` and `border` may be null.
    crossCellMenu(stage::ClipPtr panelClip, babygatePackage::babygate& gate, webPageCallback* infoPanel,
                  stage::ClipPtr returnToPlayer, stage::ClipPtr border, gbutton& infoButton);

    /// Opens the page behind the parental gate, unless the caller has passed one already.
    void showWebLink(const std::string& url, webPageCallback* infoPanel = nullptr, bool skipGate = false,
                     webPageCallback* owner = nullptr);

    /// Hides or restores the pieces of the menu that would lie over a page or the large advert.
    void showBorderAndButtons(bool show = true);

    /// The back key. Returns whether it was used.
    bool goBackForAndroid();

    /// Makes the buttons that the current frame has, armed or not.
    void addEvents(bool on);
    void buttonCallBack(gbutton& button, stage::Event* event = nullptr);

    void adAssetsLoaded() override;
    void problemLoading() override;
    void destroy();

    /// The rotation goes by the adverts that are ready, not by this.
    static inline int totalAdds = 2;

private:
    bool showNextAdvert();
    void layOutAdverts();
    void showLargeAdvert();
    void showSmallAdvert();
    void openAdvertPage();
    platform::Owned<gbutton> makeButton(std::string_view name, bool armed);
    void destroyButtons();

    stage::ClipPtr thismc;
    stageWebViewObj webController;
    platform::Watched<webPageCallback> themsgGestureDiag;
    stage::ClipPtr theReturnToPlayer;
    stage::ClipPtr theBorder;
    gbutton& theInfoButton;
    platform::Owned<gbutton> theSmallAdButton;
    platform::Owned<gbutton> theBackButton;
    platform::Owned<gbutton> theWebButton;
    updater::adAssetsPtr idAd;
    platform::Handle pendingLayout;
    bool b_destroyed = false;
    [[nodiscard]] bool isDestroyed() const { return b_destroyed; }
    /// The panel has picked an advert to show; without one it shows the no-advert frame.
    [[nodiscard]] bool showsAdvert() const { return idAd != nullptr; }
};

}  // namespace app::crossCell
