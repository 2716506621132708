#include "MenuTest.h"
#include "app/ipadinfop/stageWebViewForTabs.h"
#include "stage/TextField.h"

#include <cmath>

namespace menu {
namespace {

using app::ipadinfop::stageWebViewForTabs;

class InformationPanelTest : public MenuTest {
protected:
    int panelFrame() { return clip("theTabs")->currentFrame(); }

    void launchToTerms()
    {
        launch();
        awaitMenu();
        newEvents();
    }

    void openPanel()
    {
        launchToMenu();
        newEvents();
        tap("info");
    }
};

TEST_F(InformationPanelTest, TheTermsStayUntilTheyAreAccepted)
{
    launchToTerms();
    EXPECT_THAT(pageText(), HasSubstr("<title>Terms"));
    tap("mcDecline");
    EXPECT_EQ(host().alert().value().title, "Terms not accepted");
    host().pressAlertButton(0);
    EXPECT_EQ(globalSettings::AcceptLicence, 0);

    tap("theCloseButton");
    EXPECT_THAT(pageText(), HasSubstr("<title>Privacy"));
    EXPECT_THAT(newEvents(), ElementsAre("EULA_decline"));
    tap("theCloseButton");
    EXPECT_EQ(panelFrame(), 1);

    services.setPartnerFlag("var_b");
    launchToTerms();
    EXPECT_FALSE(shown("theAppstoreButton")) << "the partner waits for the terms";
    tap("mcAccept");
    EXPECT_EQ(pageText(), "");
    EXPECT_TRUE(shown("theAppstoreButton"));
    EXPECT_THAT(newEvents(), IsEmpty());
    launchToTerms();
    EXPECT_EQ(panelFrame(), 1);
    EXPECT_FALSE(globalSettings::b_firstTimeStarted);
}

TEST_F(InformationPanelTest, TheBackKeyDoesNotDismissTheTerms)
{
    setup.pinned = true;
    launchToTerms();
    back();
    EXPECT_TRUE(shown("mcAccept"));
}

TEST_F(InformationPanelTest, TabsSwitchBehindTheCurtainAndNotDuringALoad)
{
    openPanel();
    EXPECT_THAT(pageText(), HasSubstr("<title>Help"));
    const auto area = host().shownWebView()->viewport().value();
    EXPECT_EQ(std::fmod(area.x, 2) + std::fmod(area.y, 2) + std::fmod(area.width, 8) + std::fmod(area.height, 2), 0);

    // Until the new page is ready the screen stays as it was at the tap, the old page included.
    const auto pageMiddle = static_cast<std::size_t>(area.center().y) * 540 + 270;
    const auto oldPage = host().shownWebView()->snapshot()->pixels.front();
    tap("tab3", 0ms);
    host().runFrames(2);
    const auto curtain = host().picture().pixels;
    EXPECT_EQ(curtain[pageMiddle], oldPage);
    for (int frame = 0; frame < 3; ++frame) {
        tap("tab2", 0ms);
        host().runFrames(1);
        EXPECT_EQ(pageText(), "");
        EXPECT_TRUE(host().picture().pixels == curtain);
    }
    host().runFrames(2);
    EXPECT_THAT(pageText(), HasSubstr("<title>Privacy"));
    EXPECT_FALSE(shown("screenobj"));

    tap("tab3");
    tap("theCloseButton");
    EXPECT_EQ(pageText(), "");
    EXPECT_THAT(newEvents(),
                ElementsAre("Navigation.enter Main Info", "Privacy_statement_tab", "Navigation.enter Info Main"));
}

TEST_F(InformationPanelTest, APageThatIsStillLoadingNeverCoversTheMenuOrTheGate)
{
    launchToTerms();
    tap("theCloseButton", 0ms);
    tap("linktoprivacy", 2s);
    EXPECT_EQ(pageText(), "");
    passGate();
    EXPECT_EQ(pageAddress(), services.url("/privacy-statement-summary"));
    back();
    EXPECT_THAT(pageText(), HasSubstr("<title>Privacy"));

    tap("mcAccept");
    tap("info", 0ms);
    back();
    EXPECT_EQ(panelFrame(), 1);
    EXPECT_EQ(pageText(), "");
    EXPECT_FALSE(stageWebViewForTabs::b_loadingContent);
}

TEST_F(InformationPanelTest, OnceTheViewerIsRevealedTheTermsTakeNoTapsThroughItsBar)
{
    // On a small phone the row of accept and decline reaches below the page, over the viewer's bar.
    setup.width = 320;
    setup.height = 480;
    services.setPartnerFlag("var_b");
    launchToTerms();
    const auto accept = clip("mcAccept")->bounds(host().stage());
    tap("linktolicence", 2s);
    const std::string code = challenge();
    // So that the gate's answer, half a second after the last digit, falls between two frames.
    host().runFrames(1);
    host().run(1ms);
    typeCode(code, 0ms);
    ASSERT_TRUE(host().runUntil([this] { return shown("webController") != nullptr; }, 2s));
    ASSERT_EQ(pageAddress(), "about:blank") << "the page is revealed and has not begun to load";
    const double pageBottom = host().shownWebView()->viewport()->bottom();
    ASSERT_LT(pageBottom, accept.bottom());

    host().tap(stage::Point{accept.center().x, (pageBottom + accept.bottom()) / 2});
    host().run(1s);
    EXPECT_EQ(globalSettings::AcceptLicence, 0);
    EXPECT_FALSE(shown("theAppstoreButton")) << "no dialog hides under the page";
    EXPECT_EQ(pageAddress(), services.url("/terms"));
    tap("buttonBack");
    EXPECT_EQ(pageAddress(), "about:blank");
    EXPECT_TRUE(shown("mcAccept"));
}

TEST_F(InformationPanelTest, OnlyAnAnchorOfThePageItselfPassesWithoutTheGate)
{
    openPanel();
    const auto asks = [this](const std::string& url) {
        platform::Navigation navigation{url};
        auto* view = host().shownWebView();
        host().perform([&] { view->locationChanging.notify(navigation); });
        host().run(1s);
        EXPECT_EQ(shown("thebabygate") != nullptr, navigation.cancelled);
        return navigation.cancelled;
    };
    EXPECT_FALSE(asks("about:blank#section-playing"));
    EXPECT_TRUE(asks(services.url("/#section-playing")));
}

TEST_F(InformationPanelTest, TheTabsFollowTheInformationFile)
{
    const auto tab = [](int id, const std::string& attributes, const std::string& content) {
        const std::string number = std::to_string(id);
        return "<tab id='" + number + "' " + attributes + "><name>Tab " + number + "</name><content>" + content
               + "</content></tab>";
    };
    services.failWith("info_google.xml", 404);
    struct Case {
        bool iPad;
        const char* secondTab;  // its attributes
        const char* page;       // shown when the empty first tab is asked for
    };
    for (const auto& given : {Case{false, "ipadOnly='0'", "second"}, Case{true, "ipadOnly='0'", "second"},
                              Case{true, "ipadOnly='1'", "second"}, Case{false, "ipadOnly='1'", ""}}) {
        setup.adjustFacts = [&](platform::DeviceFacts& facts) {
            facts.os = given.iPad ? "iPhone OS 9.3 iPad4,1" : "Linux";
        };
        putPackaged("assets/webupdates/info_google.xml", "<info version='1' xmlFormatVersion='3'>" + tab(1, "", "")
                                                             + tab(2, given.secondTab, "second")
                                                             + tab(3, "ipadOnly='1'", "third") + "</info>");
        openPanel();
        const std::string which = std::string(given.secondTab) + (given.iPad ? " on an iPad" : "");
        EXPECT_EQ(pageText(), given.page) << which;
        if (*given.page == '\0')
            continue;
        EXPECT_EQ(clip("theTabs")->textField("theTextBox")->text(), "Tab 2") << which;
        EXPECT_FALSE(shown("tab1")) << which;
        EXPECT_EQ(shown("tab2") != nullptr, std::string(given.secondTab) == "ipadOnly='0'") << which;
        EXPECT_FALSE(shown("tab3")) << "a tab for iPads only is never offered, " << which;
    }
}

TEST_F(InformationPanelTest, AnEditionWithoutTheLicenceTabKeepsItsOtherButtons)
{
    launchToMenu();
    globalSettings::b_showLienceAgreement = false;
    tap("info");
    EXPECT_EQ(panelFrame(), 4);
    EXPECT_THAT(pageText(), HasSubstr("<title>Help"));
    EXPECT_FALSE(shown("tab3"));
    tap("tab2");
    EXPECT_THAT(pageText(), HasSubstr("<title>Terms"));
}

TEST_F(InformationPanelTest, ThreeTapsInOrderAndInTimeSwitchToTheTestServerAndBack)
{
    openPanel();
    for (const char* name : {"item1", "item3", "item1", "item2", "tab2"})
        tap(name);
    EXPECT_FALSE(shown("item3")) << "a press elsewhere starts over";
    tap("item1");
    tap("item2", 4s);
    EXPECT_FALSE(shown("item3")) << "so does waiting";
    EXPECT_FALSE(shown("infoBox"));

    const auto tapAllThree = [this] {
        for (const char* name : {"item1", "item2", "item3"})
            tap(name);
    };
    tapAllThree();
    EXPECT_THAT(textOf("infoBox"),
                ::testing::MatchesRegex("V5.0:alpha 1 CrossCell:1 PlayTips:[0-9]+ Content:[0-9]+ Language:us"));

    const std::size_t before = services.received("assets.xml").size();
    launchToMenu();
    EXPECT_TRUE(shown("infoBox"));
    EXPECT_THAT(services.received("assets.xml").at(before).path, ::testing::StartsWith("/test/"));
    tap("info");
    tapAllThree();
    EXPECT_FALSE(shown("infoBox"));
    EXPECT_EQ(globalSettings::theURL, globalSettings::orginaltheURL);
}

}  // namespace
}  // namespace menu
