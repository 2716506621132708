#include "MenuTest.h"
#include "app/crossCell/alertManager.h"
#include "app/mainBase.h"
#include "support/SilentHost.h"

namespace menu {
namespace {

class WebViewerTest : public MenuTest {
protected:
    void askForLink(const std::string& url)
    {
        launchToMenu();
        tap("info");
        newEvents();
        followLink(url);
    }

    void openMakerSite()
    {
        launchToMenu();
        tap("ovicon");
        passGate();
    }
};

TEST_F(WebViewerTest, TheGateRefusesEverythingButItsThreeDigits)
{
    askForLink(services.url("/help"));
    const std::vector<std::function<void()>> refusals{
        [this] { failGate(); },
        [this] { tap("btnClose"); },
        [this] {
            typeCode(challenge(), 0ms);
            back();
        },
        [this] {
            const std::string code = challenge();
            typeCode(code.substr(0, 2) + code[0], 0ms);
            typeCode(code);
        },
    };
    for (const auto& refuse : refusals) {
        EXPECT_EQ(pageAddress(), "") << "no page lies over the gate";
        EXPECT_EQ(textOf("txtEntry"), "");
        refuse();
        EXPECT_FALSE(shown("thebabygate"));
        EXPECT_THAT(pageText(), HasSubstr("<title>Help"));
        followLink(services.url("/help"));
    }
    EXPECT_THAT(services.received("/help"), IsEmpty());
}

TEST_F(WebViewerTest, APassedGateOpensThePageWithBackAndForward)
{
    askForLink(services.url("/help"));
    passGate();
    EXPECT_EQ(pageAddress(), services.url("/help"));
    EXPECT_FALSE(shown("info"));
    EXPECT_EQ(look("buttonForward"), "disable");
    EXPECT_LE(host().shownWebView()->viewport()->bottom(), shown("buttonBack")->localToGlobal({}).y);

    followLink(services.url("/privacy-statement-summary"));
    tap("buttonBack");
    EXPECT_EQ(pageAddress(), services.url("/help"));
    EXPECT_EQ(look("buttonForward"), "up");
    tap("buttonForward");
    EXPECT_EQ(pageAddress(), services.url("/privacy-statement-summary"));
    EXPECT_EQ(look("buttonForward"), "disable");

    tap("buttonBack");
    tap("buttonBack");
    EXPECT_EQ(pageAddress(), "about:blank");
    EXPECT_TRUE(shown("info"));
    EXPECT_FALSE(shown("screenobj"));
    EXPECT_THAT(newEvents(),
                ElementsAre("Navigation.enter Info Website", "Baby_gate_exit pass", "Privacy_statement_link",
                            "Privacy_statement_link", "Navigation.enter Website Info"));
}

TEST_F(WebViewerTest, TheBackKeyUnwindsGateViewerPanelAndPopUp)
{
    launchToMenu();
    tap("but_settings");
    tap("info");
    followLink(services.url("/help"));
    back();
    EXPECT_FALSE(shown("thebabygate"));

    followLink(services.url("/help"));
    passGate();
    followLink(services.url("/terms"));
    for (const std::string& page : {services.url("/help"), std::string("about:blank"), std::string()}) {
        back();
        EXPECT_EQ(pageAddress(), page);
        EXPECT_NE(clip("settingspopupMenu")->currentFrame(), 1);
    }
    back();
    EXPECT_EQ(clip("settingspopupMenu")->currentFrame(), 1);
    EXPECT_FALSE(host().hasQuit());
}

TEST_F(WebViewerTest, OnlyWebAddressesAreLoaded)
{
    launchToMenu();
    const std::vector<std::string> others{"file://" + (setup.assetFolder / "alerts.xml").string(), "javascript:go()",
                                          "market://details?id=x"};
    tap("info");
    for (const auto& url : others) {
        followLink(url);
        EXPECT_FALSE(shown("thebabygate")) << url;
        EXPECT_EQ(pageAddress(), "about:blank");
    }
    followLink(services.url("/help"));
    passGate();
    for (const auto& url : others) {
        followLink(url);
        EXPECT_EQ(pageAddress(), services.url("/help"));
    }
    EXPECT_THAT(host().openedUrls(), IsEmpty());
}

TEST_F(WebViewerTest, StoreLinksGoToTheStoreAppsIfTheyNameAProduct)
{
    const std::string play = globalSettings::googlePlayURL;
    const std::string amazon = globalSettings::amazonStoreURL;
    for (const auto& [location, link] : {std::pair{play + "details?id=a.b&hl=en", "market://details?id=a.b&hl=en"},
                                         {amazon + "Toy/dp/B012/ref=x", "amzn://apps/android?asin=B012"}}) {
        openMakerSite();
        const std::string page = pageAddress();
        for (const auto& nameless : {play, play + "details?id=", amazon + "dp/B012", amazon + "dp//"})
            followLink(nameless);
        EXPECT_EQ(pageAddress(), page);
        EXPECT_FALSE(host().hasQuit());

        followLink(location);
        EXPECT_THAT(host().openedUrls(), ElementsAre(link));
        EXPECT_TRUE(host().hasQuit());
    }
}

TEST_F(WebViewerTest, TheFirstPageIsNotTakenForAStoreLink)
{
    config["googlePlayURL"] = services.url("/store/");
    services.answerWith("/details", "<html><title>A store page</title></html>");
    askForLink(services.url("/store/details?id=first"));
    passGate();
    EXPECT_EQ(pageAddress(), services.url("/store/details?id=first"));
    EXPECT_THAT(host().openedUrls(), IsEmpty());

    for (const std::string path : {"/Privacy-Statement-Summary", "/legal/PrivacyStatement"}) {
        services.answerWith(path, "<html><title>Privacy</title></html>");
        followLink(services.url(path));
    }
    EXPECT_THAT(newEvents(), ElementsAre("Navigation.enter Info Website", "Baby_gate_exit pass",
                                         "Privacy_statement_link", "Privacy_statement_link"));

    auto* page = host().shownWebView();
    host().perform([&] { page->followLink(services.url("/store/details?id=second")); });
    EXPECT_THAT(host().openedUrls(), ElementsAre("market://details?id=second"));
    host().run(400ms);
    EXPECT_FALSE(host().hasQuit());
    host().run(200ms);
    EXPECT_TRUE(host().hasQuit());
}

TEST_F(WebViewerTest, WithoutAdvertsThePanelShowsOnlyWithAPageAndARefusalGivesTheMenuBack)
{
    launchToMenu();
    newEvents();
    EXPECT_FALSE(shown("thewebComponent"));
    tap("ovicon");
    failGate();
    EXPECT_FALSE(shown("thewebComponent"));
    EXPECT_TRUE(shown("info"));
    EXPECT_THAT(newEvents(), ElementsAre("Baby_gate_exit fail"));

    tap("ovicon");
    passGate();
    EXPECT_TRUE(shown("thewebComponent"));
    EXPECT_FALSE(shown("info"));
    tap("buttonBack");
    EXPECT_FALSE(shown("thewebComponent"));
    EXPECT_TRUE(shown("info"));
    EXPECT_THAT(newEvents(),
                ElementsAre("Baby_gate_exit pass", "Navigation.enter Main Website", "Navigation.enter Website Main"));
}

TEST_F(WebViewerTest, AFailedPageRaisesAnAlertOnlyWhenItsServerIsUnreachable)
{
    openMakerSite();
    EXPECT_EQ(pageAddress(), app::mainBase::myAlert->adURL);
    EXPECT_NE(pageText(), "");
    followLink(services.url("/missing"));
    EXPECT_FALSE(host().alert());

    newEvents();
    services.stop();
    followLink(services.url("/help"));
    ASSERT_TRUE(host().pressAlertButton(0));
    host().run(1s);
    EXPECT_EQ(pageAddress(), "");
    EXPECT_TRUE(shown("info"));
    EXPECT_THAT(newEvents(), ElementsAre("Internet_error", "Navigation.enter Website Main"));
}

TEST_F(WebViewerTest, OfflineTheMakerSiteButtonShowsAnAlertAndNoGate)
{
    launchToMenu();
    services.stop();
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap("ovicon");
        EXPECT_FALSE(shown("thebabygate"));
        EXPECT_TRUE(host().pressAlertButton(0));
    }
}

TEST_F(WebViewerTest, ASlowProbeGivesTheMenuBackAndTakesOverNoPassOfAnotherGate)
{
    support::SilentHost slowNetwork(support::SilentHost::Kind::neverConnects);
    config["probeURL"] = slowNetwork.url();
    launchToMenu();
    host().tap("ovicon");
    host().skip(3500ms);
    EXPECT_TRUE(shown("mcStageEvents"));
    host().skip(500ms);
    EXPECT_FALSE(shown("mcStageEvents"));

    host().tap("info");
    host().skip(1s);
    host().perform([this] { host().shownWebView()->followLink(services.url("/help")); });
    host().skip(1s);
    const std::string firstCode = challenge();
    typeCode(firstCode, 0ms);
    slowNetwork.letIn();
    ASSERT_TRUE(host().runUntil([this] { return textOf("txtEntry").empty() || !shown("thebabygate"); }));
    host().awaitAnswers();  // the probe's, which comes at last
    host().run(2s);
    EXPECT_TRUE(shown("thebabygate"));
    EXPECT_THAT(services.received(app::mainBase::myAlert->adURL.substr(services.url().size())), IsEmpty());
}

}  // namespace
}  // namespace menu
