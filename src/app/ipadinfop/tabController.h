// Runs the information panel's clip as a small tabbed reader, and as the terms screen. The pages and the button texts
// come from the information file as it stood when the menu was built.
#pragma once

#include "app/ipadinfop/stageWebViewForTabs.h"
#include "platform/Owned.h"
#include "platform/Xml.h"

#include <vector>

namespace app {
class gbutton;
}

namespace app::ipadinfop {

class ipadInfo;
class playTipsDialog;
class tabControl;
class tabgButton;

class tabController {
public:
    // What `showTab` shows besides the tabs 1 to 3.
    static constexpr unsigned termsRequest = 4;       // the page of tab 2, to be accepted
    static constexpr unsigned afterTermsRequest = 5;  // the page of tab 3, reached from there

    tabController(ipadInfo& panel, const stage::MovieClip& menuMovie, crossCell::crossCellMenu& crossSell);

    /// With `noGrab` no curtain hides the change.
    void showTab(unsigned request, bool noGrab = false);
    void tabCallBack(gbutton& button, stage::Event* event = nullptr);

    /// Make, arm or disarm, and remove the buttons of the current frame.
    void addTabs();
    void addEvents(bool on);
    void clearTabs();

    void onHyperLinkEvent(stage::Event* event = nullptr, const std::string& link = "");
    static void nativeAlert_closeEventHandler(int /*result*/ = -1) {}

    void showPlayInitDialog();
    void gotoPlayTips();
    void closePlayTips();

    /// Closes the panel; without `full` it can be opened again.
    void destroy(bool full = true);

    const stage::ClipPtr themc;

private:
    static constexpr unsigned noTab = 1000;

    [[nodiscard]] platform::XmlElement tabRecord(unsigned id) const;
    void placePage(unsigned request, const platform::XmlElement& record, bool noGrab);
    void labelTabs();
    void fillTexts(const std::string& title);
    platform::Owned<tabgButton> makeButton(const std::string& name, bool withSound = false);
    void chooseTab(unsigned id);
    void acceptTerms();
    void declineTerms() const;

    ipadInfo& theipadInfo;
    platform::XmlElement thexmlData;
    stage::ClipPtr theclouds;
    stageWebViewForTabs webView;
    int inumTabs;  // the highest number of a tab button
    unsigned thecurrentIdTab = noTab;
    platform::Owned<tabControl> thetabControl;
    platform::Owned<playTipsDialog> thePlayTipsDialog;
    std::vector<platform::Owned<tabgButton>> lstOfTabs;
    platform::Owned<tabgButton> theCloseButton;
    platform::Owned<tabgButton> theAgreelicenceButton;
    platform::Owned<tabgButton> theDeclinelicenceButton;
    platform::Owned<tabgButton> thelinktoprivacy;
    platform::Owned<tabgButton> thelinktolicence;

    // The alert that answers a decline, and the addresses behind the two link buttons.
    std::string slicenceTitle;
    std::string slicenceMessage;
    std::string slicenceOK;
    std::string sprivacyLink;
    std::string slicenceLink;
};

}  // namespace app::ipadinfop
