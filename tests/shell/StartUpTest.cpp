// From the launch to the menu.
#include "app/mainBase.h"
#include "app/playTips/playtipsloader.h"
#include "app/startUpSteps.h"
#include "app/titleTimeout.h"
#include "support/ModeTest.h"

namespace support {
namespace {

using platform::Json;
using ::testing::HasSubstr;

/// Lasts two seconds.
constexpr const char* smallLogo = R"({"format": 1, "root": "logo", "symbols": {
    "box": {"type": "rect", "box": [0, 0, 320, 480]},
    "line": {"type": "rect", "box": [0, 0, 320, 20]},
    "logo": {"type": "clip", "frames": 48, "layers": [
        [{"symbol": "box", "name": "uslogo"}], [{"symbol": "box", "name": "qelogo"}],
        [{"symbol": "line", "name": "legalLine", "keys": [{"frame": 1, "y": 400}]}]]}}})";

class StartUp : public ModeTest {
protected:
    StartUp() { putPackaged("assets/ovintros/ov_logo.movie", smallLogo); }

    bool logoIsShown() { return host().find("legalLine") != nullptr; }
    Json setting(const char* name) { return state("settings").at(name); }
};

TEST_F(StartUp, EachStepStandsOnTheFrameThatTheRootMovieLabelsForItInTheTimelinesOrder)
{
    launch();
    const auto root = std::static_pointer_cast<app::main>(host().stage().childAt(0));
    int previous = 0;
    for (const app::main::startUpStep& step : app::main::startUpSteps) {
        if (step.frame == app::main::offTimeline)
            continue;
        EXPECT_GT(step.frame, previous) << step.name;
        previous = step.frame;
        if (!step.label.empty()) {
            EXPECT_EQ(root->frameOfLabel(step.label), step.frame) << step.name;
        }
    }
}

TEST_F(StartUp, ABadConfigurationOrRootMovieIsRefusedByName)
{
    host();
    const std::pair<const char*, const char*> cases[] = {
        {R"({"noSuchKey": 1})", "noSuchKey"},
        {R"({"swrveDoEvents": "yes"})", "swrveDoEvents"},
        {R"({"timeToPlayIdles": 1.5})", "timeToPlayIdles"},
        {R"({"timeToPlayIdles": 4000000000})", "timeToPlayIdles"},
        {R"({"swrveAppIDGoogle": -1})", "swrveAppIDGoogle"},
        {"{}", "main.movie"},
    };
    removePackaged("assets/main.movie");
    for (const auto& [text, named] : cases)
        EXPECT_THAT(app::Application::start(Json::parse(text)).error(), HasSubstr(named));
}

TEST_F(StartUp, TheConfigurationReplacesDefaultsForOneLaunchAndItsSecretsAreNotShown)
{
    const Json plain = config;
    config.update({{"orginaltheURL", "http://127.0.0.1:1/elsewhere/"}, {"AppID", "other"}});
    config.update({{"swrveApiKeyGoogle", "hush"}, {"versionAccessCode", "hush"}});
    launch();
    EXPECT_EQ(setting("theURL"), "http://127.0.0.1:1/elsewhere/");
    EXPECT_THAT(state("settings").dump(), ::testing::Not(HasSubstr("hush")));

    config = plain;
    launch();
    EXPECT_EQ(setting("AppID"), "mivo_ios");
}

TEST_F(StartUp, TheLogoIsFittedShowsItsLanguageAndGivesWayToTheMenu)
{
    setup.width = 640;
    setup.height = 1136;
    launch();
    host().run(1s);
    ASSERT_TRUE(logoIsShown());
    EXPECT_EQ(host().find("uslogo")->bounds(host().stage()), (stage::Rect{0, 88, 640, 960}));
    EXPECT_EQ(host().find("qelogo"), nullptr);
    EXPECT_EQ(host().find("legalLine")->y(), 400 + 22 + 10);

    EXPECT_TRUE(runUntil("position", "mommyMenu1", 2s));
    host().runFrames(1);
    EXPECT_FALSE(logoIsShown());
    EXPECT_FALSE(curtainIsUp());
    EXPECT_EQ(host().stage().frameRate(), 12);
}

TEST_F(StartUp, ABadDownloadedLogoGivesWayToThePackagedOne)
{
    config.update({{"videosVersion", 2}, {"Language", "us"}});
    putStored("assets/ov_logo.movie", "not a movie");
    launch();
    host().run(1s);
    EXPECT_TRUE(logged("storage/assets/ov_logo.movie"));
    EXPECT_TRUE(logoIsShown());
}

TEST_F(StartUp, OnlyThePlayerAppsAddressSkipsTheLogo)
{
    for (const auto& [address, skips] : {std::pair{"orrivane1://wobbetplayer", true},
                                         {"other://wobbetplayer", false},
                                         {"orrivane://elsewhere", false}}) {
        launch({address});
        host().run(1s);
        EXPECT_EQ(state("position"), skips ? "mommyMenu1" : "startappiphone") << address;
    }
}

TEST_F(StartUp, ASuspendBeforeTheLogoHasEndedStartsItOver)
{
    for (const auto suspendedAt : {0ms, 50ms, 1500ms}) {
        launch();
        host().run(suspendedAt);
        host().suspend();
        host().run(10s);
        EXPECT_FALSE(logoIsShown());
        host().resume();
        host().run(1500ms);
        EXPECT_TRUE(logoIsShown());
        EXPECT_TRUE(runUntil("position", "mommyMenu1", 2s));
    }
}

TEST_F(StartUp, AFailedCheckWaitsAtItsAlertThroughASuspend)
{
    config["g_VideoDownloadFeatureOn"] = true;
    launch();
    ASSERT_TRUE(host().runUntil([this] { return host().alert().has_value(); }));
    host().run(10s);
    host().suspend();
    host().run(1s);
    host().resume();
    host().run(1s);
    EXPECT_EQ(state("position"), "update");
    host().pressAlertButton(0);
    EXPECT_TRUE(runUntil("position", "mommyMenu1", 3s));
}

TEST_F(StartUp, TheDeveloperScreenSwitchesTheCheckAndWaitsForItsButton)
{
    config["b_showSettings"] = true;
    launch();
    host().run(10s);
    for (const bool on : {true, false}) {
        ASSERT_TRUE(host().tap("showDownloadable"));
        EXPECT_EQ(setting("g_VideoDownloadFeatureOn"), on);
    }
    ASSERT_TRUE(host().tap("butStart"));
    EXPECT_TRUE(runUntil("position", "mommyMenu1", 4s));
}

TEST_F(StartUp, ASuspendAtTheDeveloperScreenStartsOverAtIt)
{
    config["b_showSettings"] = true;
    launch();
    host().run(1s);
    ASSERT_TRUE(host().tap("showDownloadable"));
    const auto screen = host().find("settingsScreen");
    host().suspend();
    host().resume();
    host().run(1s);
    EXPECT_NE(host().find("settingsScreen"), screen) << "the screen was not made anew";
    ASSERT_TRUE(host().tap("showDownloadable"));
    EXPECT_EQ(setting("g_VideoDownloadFeatureOn"), false) << "the switch did not survive the suspend";
    ASSERT_TRUE(host().tap("butStart"));
    EXPECT_TRUE(runUntil("position", "mommyMenu1", 4s));
}

TEST_F(StartUp, LaunchesAreCountedUpToTheThirdAndItsMenu)
{
    config.update({{"Language", "us"}, {"launchNum", 2}});  // a change of language would set the count back
    launch();
    EXPECT_EQ(setting("launchNum"), 3);
    ASSERT_TRUE(runUntil("position", "mommyMenu1"));
    EXPECT_EQ(setting("launchNum"), 4);
}

TEST_F(StartUp, TheMenuWaitsForTheLastOfItsSourcesAndComesAsSoonAsItIsIn)
{
    // The reads that start with the launch are slow: the alert texts are given up at two seconds, the information
    // file and the advert list are waited for.
    bool slow = true;
    setup.jobTime = [&slow] { return slow ? 20s : 0ms; };
    launch();
    slow = false;
    ASSERT_TRUE(host().runUntil([] { return app::playTips::playtipsloader::b_loaded; }, 20s));
    EXPECT_EQ(state("position"), "update") << "the menu did not wait for the information file";
    EXPECT_TRUE(runUntil("position", "mommyMenu1", 500ms));
}

TEST_F(StartUp, TheMenusIdleTimerRestsWhileSuspendedAndOnceExpiredNeedsForce)
{
    using app::mainBase;
    config["timebeforepowerOff"] = 1;
    launchToMenu();
    host().run(50s);
    host().suspend();
    host().run(120s);
    host().resume();
    host().run(59s);
    EXPECT_FALSE(app::titleTimeout::timedOut);
    host().run(2s);
    EXPECT_TRUE(app::titleTimeout::timedOut);

    mainBase::startTimeoutFromMenus();
    EXPECT_FALSE(mainBase::theidleTimeouts->isRunning);
    mainBase::startTimeoutFromMenus(true);
    EXPECT_TRUE(mainBase::theidleTimeouts->isRunning);
}

}  // namespace
}  // namespace support
