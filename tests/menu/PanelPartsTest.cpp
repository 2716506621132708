// What no tap reaches in this edition: the information panel is built here by hand, on the real menu movie.
#include "WidgetTest.h"
#include "app/babygatePackage/babygate.h"
#include "app/crossCell/crossCellMenu.h"
#include "app/crossCell/updater/preload/displayPreloadImage.h"
#include "app/gbutton.h"
#include "app/globalSettings.h"
#include "app/ipadinfop/ipadInfo.h"
#include "app/ipadinfop/tabController.h"
#include "app/mainBase.h"
#include "app/playTips/playtipsloader.h"
#include "app/resizeForAndroid.h"
#include "app/scroller/scrollerIphone.h"
#include "host/headless/StandInWebView.h"
#include "stage/TextField.h"

namespace menu {
namespace {

using namespace app;
using ipadinfop::stageWebViewForTabs;
using platform::makeOwned;

class PanelPartsTest : public WidgetTest {
protected:
    void build(const std::string& informationFile)
    {
        useBuiltAssets();
        root = showMovie(support::readFile(support::builtAssets() / "settings.movie").value());
        resizeForAndroid::stageWidth = resizeForAndroid::WIDTH;
        resizeForAndroid::stageHeight = resizeForAndroid::HEIGHT;
        globalSettings::AcceptLicence = 1;
        playTips::playtipsloader::playTipsText = informationFile;
        mainBase::thedisplayPreloadImage = makeOwned<crossCell::updater::preload::displayPreloadImage>(root);
        gate = makeOwned<babygatePackage::babygate>(root->clip("thebabygate"));
        info = makeOwned<gbutton>(root->clip("info"));
        crossSell = makeOwned<crossCell::crossCellMenu>(root->clip("thewebComponent"), *gate, nullptr,
                                                        root->clip("but_retShelf"), nullptr, *info);
        panel = makeOwned<ipadinfop::ipadInfo>(root->clip("theTabs"), *info, root, *crossSell, nullptr);
        panel->setcrossCellMenu(crossSell.get());
    }

    stage::ClipPtr root;
    platform::Owned<babygatePackage::babygate> gate;
    platform::Owned<gbutton> info;
    platform::Owned<crossCell::crossCellMenu> crossSell;
    platform::Owned<ipadinfop::ipadInfo> panel;
};

TEST_F(PanelPartsTest, ThePlayTipLeadsToTheFirstTabOrBackToTheMenu)
{
    build(support::readFile(support::builtAssets() / "webupdates/info_google.xml").value());
    for (const auto& [button, frame] : {std::pair{"closeDialog", 1}, {"learnMore", 3}}) {
        panel->thetabController->showPlayInitDialog();
        EXPECT_THAT(panel->themc->textField("txt")->text(), ::testing::StartsWith("Play together."));
        host().tap(button);
        host().run(1s);
        EXPECT_EQ(panel->themc->currentFrame(), frame);
        EXPECT_EQ(panel->isOpen, frame != 1);
    }
}

TEST_F(PanelPartsTest, AnInformationTextThatDoesNotParseCountsAsEmpty)
{
    build("<info><tab id='1'><name>Cut short</name><content>x</content></tab>");
    panel->showDialog();
    host().run(1s);
    for (const char* tab : {"tab1", "tab2", "tab3"})
        EXPECT_FALSE(panel->themc->child(tab)->visible());
    host().tap("theCloseButton");
    EXPECT_FALSE(panel->isOpen);
}

TEST_F(PanelPartsTest, AFailedOrAbandonedLoadUnlocksTheTabsAndLiftsTheCurtain)
{
    build("");
    stageWebViewForTabs view(panel->themc, *crossSell);
    view.setViewPort({13.4, 7, 250.7, 301.9});
    const std::vector<std::function<void()>> endings{[this] { host().runFrames(3); }, [&] { view.destroy(); }};
    for (const auto& end : endings) {
        mainBase::showScreenShot();
        view.showHtml("file:///missing.html", true, false, true);
        EXPECT_TRUE(stageWebViewForTabs::b_loadingContent);
        end();
        EXPECT_FALSE(stageWebViewForTabs::b_loadingContent);
        EXPECT_FALSE(mainBase::thedisplayPreloadImage->isShowing());
        EXPECT_EQ(host().shownWebView(), nullptr);
    }
}

TEST_F(PanelPartsTest, APageLiesOnWholeEvenPixelsWithAWidthOfEights)
{
    build("");
    stageWebViewForTabs view(panel->themc, *crossSell);
    view.setViewPort({13.4, 7, 250.7, 301.9});
    view.showHtml("<p>A page</p>");
    host().runFrames(8);
    ASSERT_NE(host().shownWebView(), nullptr);
    EXPECT_EQ(host().shownWebView()->viewport(), (platform::Rect{14, 8, 248, 300}));
}

TEST_F(PanelPartsTest, ALinkInAScrollerGoesToTheGate)
{
    build("");
    const auto clipOfScroller = showMovie(movie({
        {"pane", rect(200, 200)},
        {"window", clip({place("pane")})},
        {"words", {{"type", "text"}, {"box", {0, 0, 200, 20}}, {"size", 30}}},
        {"content", clip({place("pane", "bkgrndScroll"), place("words", "txt")})},
        {"root", clip({place("content", "scrollArea"), place("window", "theMask")})},
    }));
    scroller::scrollerIphone scroller(clipOfScroller);
    scroller.setipadInfo(panel.get());
    scroller.setText("<a href='https://www.wobbet.example/help'>Some help</a>");
    host().tap("txt");
    EXPECT_TRUE(gate->b_show);
}

}  // namespace
}  // namespace menu
