// Into a mode and out again: the home button, the keys, and what a suspend does meanwhile.
#include "app/globalSettings.h"
#include "app/main.h"
#include "app/resizeForAndroid.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "support/ModeTest.h"
#include "support/Services.h"

namespace support {
namespace {

using app::globalSettings;
using platform::Json;
using platform::Key;

class HandOver : public ModeTest {
protected:
    bool inMode() { return !state("entry").is_null(); }
    bool tapHome() { return host().tap("theHomeButtonMc"); }
    stage::Rect homeBox() { return host().find("theHomeButtonMc")->bounds(host().stage()); }
};

TEST_F(HandOver, TheHomeButtonNeedsTwoTapsInARow)
{
    launchToMenu();
    host().tap("playMode2");
    ASSERT_TRUE(runUntil("entry", "intro123", 1s));
    host().run(100ms);
    EXPECT_FALSE(curtainIsUp());
    EXPECT_EQ(host().stage().frameRate(), 15);

    ASSERT_TRUE(tapHome());
    tapHome();
    host().run(500ms);
    for (int stray = 0; stray < 3; ++stray) {
        tapHome();
        host().run(6s);
        ASSERT_TRUE(inMode()) << "neither taps before it is armed nor lone ones count";
    }

    tapHome();
    host().run(1s);
    tapHome();
    host().runFrames(1);
    EXPECT_EQ(state("position"), "mommyMenu1");
    EXPECT_FALSE(inMode());
    EXPECT_TRUE(state("sounds").empty());
    EXPECT_EQ(host().find("theHomeButtonMc"), nullptr);
}

TEST_F(HandOver, TheHomeButtonSitsInTheCornerOfItsEditionAndDevice)
{
    const struct {
        const char* edition;
        const char* os;
        int width;
        int height;
        bool british;
        double left;
        double top;
        double size;
    } cases[] = {
        {"wobbetupdatefiles", "Linux", 720, 1280, false, 630.784, 0, 99.216},
        {"grommelupdatefiles", "iPad4,1", 768, 1024, false, 0, 0, 94.08},
        {"wobbetupdatefiles", "Linux", 1080, 2340, true, 941.176, 219, 148.824},
    };
    for (const auto& each : cases) {
        shutDown();
        config["updateDownloadFolder"] = each.edition;
        setup.adjustFacts = [&each](platform::DeviceFacts& facts) { facts.os = each.os; };
        setup.width = each.width;
        setup.height = each.height;
        if (each.british) {
            setup.dataFolder = folder.path / "british";
            useBritishEnglish();
        }
        launchToMenu();
        enterMode(1);
        EXPECT_NEAR(homeBox().x, each.left, 0.01);
        EXPECT_NEAR(homeBox().y, each.top, 0.01);
        EXPECT_NEAR(homeBox().width, each.size, 0.01);

        leaveMode();
        EXPECT_EQ(app::resizeForAndroid::stageHeight, each.height) << "the menu has no bands";
    }
}

TEST_F(HandOver, EitherKeyLeavesWhileTheHintShowsAlsoWithoutAHomeButton)
{
    config["b_showHomeButton"] = false;
    launchToMenu();
    for (const Key key : {Key::back, Key::home}) {
        enterMode(4);
        EXPECT_FALSE(tapHome());
        for (int stray = 0; stray < 2; ++stray) {
            host().key(key);
            EXPECT_NE(host().find("theexitOnAndroid"), nullptr);
            host().run(10s);
            EXPECT_EQ(host().find("theexitOnAndroid"), nullptr);
        }
        ASSERT_TRUE(inMode());
        host().key(key);
        host().run(500ms);
        host().key(key);
        EXPECT_FALSE(inMode());
        awaitMenu();
    }
    EXPECT_FALSE(host().hasQuit());
}

TEST_F(HandOver, OutsideAModeTheBackKeyQuitsUnlessTheScreenIsPinned)
{
    for (const bool pinned : {false, true}) {
        setup.pinned = pinned;
        for (const bool atMenu : {false, true}) {
            atMenu ? launchToMenu() : launch();
            host().run(500ms);
            host().key(Key::back);
            host().run(100ms);
            EXPECT_EQ(host().hasQuit(), !pinned) << "at the menu: " << atMenu;
        }
    }
}

TEST_F(HandOver, AModeWhoseSceneIsMissingCanStillBeLeft)
{
    removePackaged("assets/wobbet_Iphone/123/intro.movie");
    launchToMenu();
    enterMode(2);
    EXPECT_TRUE(curtainIsUp());
    EXPECT_TRUE(logged("123/intro.movie"));
    host().run(4s);
    tapHome();
    host().run(500ms);
    tapHome();
    EXPECT_TRUE(runUntil("position", "mommyMenu1", 1s));
}

TEST_F(HandOver, TheReturnDropsUnsavedSettingsAndTheOldModeSleepsThroughASuspend)
{
    launchToMenu();
    enterMode(1);
    globalSettings::UserName = "Unsaved";
    leaveMode();
    EXPECT_EQ(globalSettings::UserName, "Child's Name");

    host().suspend();
    EXPECT_EQ(platform::audio().globalVolume(), 0);
    host().resume();
    EXPECT_EQ(platform::audio().globalVolume(), 1);
    EXPECT_FALSE(host().runUntil([] { return !platform::audio().playing().empty(); }, 30s));
}

TEST_F(HandOver, AnIdleChildIsTakenBackToTheMenuAndTheEndedModeTakesNoFurtherCalls)
{
    config["timebeforepowerOff"] = 1;
    launchToMenu();
    enterMode(1);
    host().run(60s);
    ASSERT_TRUE(inMode()) << "the timer waits for the prompts to have been said";
    ASSERT_TRUE(runUntil("position", "mommyMenu1", 3min));
    awaitMenu();

    // What a time-out, a suspend and a resume that reach the ended mode would do.
    const auto root = std::static_pointer_cast<app::main>(host().stage().childAt(0));
    globalSettings::UserName = "Unsaved";
    host().perform([&] { root->idleTimeoutCalled(); });
    host().suspend();
    host().resume();
    host().runFrames(2);
    EXPECT_EQ(globalSettings::UserName, "Unsaved") << "the record has not been read back";
    EXPECT_FALSE(curtainIsUp());
    EXPECT_NE(host().find("playMode1"), nullptr);
    EXPECT_TRUE(state("sounds").empty());
}

TEST_F(HandOver, AResetStartsOverFromAModeAndLeavesTheBandsBehind)
{
    setup.width = 1080;
    setup.height = 2340;
    useBritishEnglish();
    launchToMenu();
    enterMode(1);
    const auto root = std::static_pointer_cast<app::main>(host().stage().childAt(0));
    host().perform([&] { root->resetAndClear(); });
    EXPECT_FALSE(inMode());
    EXPECT_EQ(root->currentFrame(), 1);

    awaitMenu();
    EXPECT_EQ(app::resizeForAndroid::stageHeight, 2340);
    enterMode(2);
    EXPECT_EQ(app::resizeForAndroid::stageHeight, 1902);
}

TEST_F(HandOver, AResumeLeavesMutedSoundOff)
{
    launchToMenu();
    globalSettings::b_MuteAudio = true;
    platform::audio().setGlobalVolume(0);
    enterMode(1);
    leaveMode();
    host().suspend();
    host().resume();
    EXPECT_EQ(platform::audio().globalVolume(), 0);
}

TEST_F(HandOver, TheAnalyticsFollowTheWayInEachEntryAndTheWayOut)
{
    const Services services;
    services.connect(setup, config);
    config["swrveDoEvents"] = true;
    launchToMenu();
    enterMode(2);
    host().run(1s);
    ASSERT_TRUE(host().tap("prevSceneIPad"));
    leaveMode();
    host().run(70s);

    Json reported = Json::array();
    for (const auto& request : services.received("/1/batch")) {
        const Json batch = Json::parse(request.body);
        for (const Json& event : batch["data"]) {
            if (event.dump().find("Level") != std::string::npos)
                reported.push_back({event["name"], event["payload"]});
        }
    }
    EXPECT_EQ(reported, Json::parse(R"([
        ["Navigation.enter", {"locationFrom": "Main", "locationTo": "Level 2"}],
        ["pageInteraction", {"MODE": "Level 2", "animation": 0}],
        ["pageInteraction", {"MODE": "Level 2", "animation": 11}],
        ["Navigation.enter", {"locationFrom": "Level 2", "locationTo": "Main"}]])"));
}

TEST_F(HandOver, ControlsThatMisuseTheirLabelCallsDoNoHarm)
{
    launchToMenu();
    for (const std::string call : {"destroy()", "doubleClick()", "animationCompleted()", "playAnimation()",
                                   "unloadContent()", "timerCallBack()_custom:destroy()_custom:resizeButton()"}) {
        for (const std::string frame : {"1", "3"}) {
            const std::string label = R"("labels": [{"frame": )" + frame + R"(, "name": "custom:)" + call + "\"}]";
            const std::string movie = R"({"format": 1, "root": "root", "symbols": {
                "box": {"type": "rect", "box": [0, 0, 40, 40]},
                "control": {"type": "clip", "frames": 5, "layers": [[{"symbol": "box"}]], )"
                                      + label + R"(},
                "root": {"type": "clip", "frames": 3, )"
                                      + label + R"(, "layers": [
                    [{"symbol": "control", "name": "theHomeButtonMc"}],
                    [{"symbol": "control", "name": "theexitOnAndroid"}]]}}})";
            putPackaged("assets/homeButtonandroid.movie", movie);
            putPackaged("assets/dialogOnExitportrait.movie", movie);
            host().tap("playMode1");
            host().run(1s);
            for (int round = 0; round < 2 && inMode(); ++round) {
                tapHome();
                host().key(Key::back);
                host().run(3s);
            }
            const auto root = std::static_pointer_cast<app::mainBase>(host().stage().childAt(0));
            host().perform([&] { root->resetAndClearToMenu(); });
            awaitMenu();
            ASSERT_NE(host().find("playMode1"), nullptr) << call << " on frame " << frame;
        }
    }
}

}  // namespace
}  // namespace support
