// The idle prompts with their time-out, and the two music players.
#include "app/bkgrndmusic/backgroundMusic.h"
#include "app/globalSettings.h"
#include "platform/Device.h"
#include "play/SceneTest.h"

namespace support {
namespace {

using app::globalSettings;
using app::mainBase;

const std::string first = "assets/first.mp3";
const std::string second = "assets/second.mp3";

class Sounds : public SceneTest {
protected:
    Sounds()
    {
        for (const std::string& path : {first, second})
            putPackaged(path, *readFile(builtAssets() / "hi_there.mp3"));
        globalSettings::timebeforepowerOff = 1;
    }

    /// A scene that starts the prompts a moment after its start, after each prompt and after each tap.
    void startWaiting(std::vector<Child> hotSpots = {{"hotspot_idleAnimation"}})
    {
        start(
            {{{layer("a", {{{5, "addevents"}, {2000, "idleAnimation"}, {2003, "addevents"}}, std::move(hotSpots)})}}});
        for (const std::string& path : {first, second})
            manager->addIDLEMusic(path);
        host().runUntil([this] { return labelOf("a") == "addevents"; });
    }

    static Names playing() { return platform::audio().playing(); }

    /// Expects silence for that long, and then that clip; lets it end.
    void expectPrompt(platform::Milliseconds quiet, const std::string& clip)
    {
        host().run(quiet - 100ms);
        EXPECT_EQ(playing(), Names{});
        host().run(200ms);
        EXPECT_EQ(playing(), Names{clip});
        host().runUntil([] { return playing().empty(); });
    }

    static std::shared_ptr<platform::Sound> load(const std::string& path)
    {
        return platform::audio().load(platform::packageFile(path));
    }
};

TEST_F(Sounds, PromptsCycleAndTheTimeOutCountsFromTheEndOfTheFirstCycle)
{
    startWaiting();
    expectPrompt(10s, first);
    EXPECT_GT(movie("a")->currentFrame(), 2000);
    expectPrompt(10s, second);
    const auto cycleEnd = platform::now();
    expectPrompt(10s, first);

    host().run(cycleEnd + 59'900ms - platform::now());
    EXPECT_EQ(root->timeOuts, 0);
    host().run(200ms);
    EXPECT_EQ(root->timeOuts, 1);
}

TEST_F(Sounds, ATapOrAResumeBeginsTheCycleAnew)
{
    startWaiting();
    host().run(70s);
    host().tap(onLeft);
    host().runFrames(3);
    expectPrompt(10s, first);
    EXPECT_EQ(root->timeOuts, 0);

    host().run(5s);
    ask([](auto& scenes) { scenes.pause(true); });
    host().run(120s);
    ask([](auto& scenes) { scenes.pause(false); });
    expectPrompt(10s, first);
    EXPECT_EQ(root->timeOuts, 0);
}

TEST_F(Sounds, ALabelStopsThePromptsAndTheEndOfTheRunEverySound)
{
    start({{{layer("a", {.labels = {{5, "startTimeouts"}, {30, "stopTimeouts"}}})}}});
    manager->addIDLEMusic(first);
    EXPECT_FALSE(host().runUntil([] { return !playing().empty(); }, 30s));

    const auto effect = platform::audio().play(load(second), {}, {});
    ASSERT_EQ(playing(), Names{second});
    ask([](auto& scenes) { scenes.destroy(); });
    EXPECT_EQ(playing(), Names{});
}

TEST_F(Sounds, WithoutClipsARunNeverTimesOut)
{
    start({{{layer("a", {.labels = {{2, "startTimeouts"}}})}}});
    host().run(200s);
    EXPECT_EQ(root->timeOuts, 0);
}

TEST_F(Sounds, TheCounterCanChooseTheClipAndBeyondTheListPlaysNone)
{
    startWaiting({{"hotspotglobalcount_idleAnimation_idleAnimation_idleAnimation"}});
    manager->setIDLEMusicToGlobalCounter();
    host().tap(onLeft);
    host().runFrames(3);
    expectPrompt(10s, second);

    host().tap(onLeft);
    EXPECT_FALSE(host().runUntil([] { return !playing().empty(); }, 75s));
    EXPECT_EQ(root->timeOuts, 1);
}

TEST_F(Sounds, SceneMusicObeysTheOptionLoopsPausesAndFades)
{
    start({{{layer("a")}}});
    manager->addBGMusic(load(first));
    manager->addBGMusic(load(second));
    globalSettings::BG_Ground_Music_ON = false;
    manager->startBGMusic(1);
    EXPECT_EQ(playing(), Names{});

    globalSettings::BG_Ground_Music_ON = true;
    manager->startBGMusic();
    host().run(10s);
    manager->pause(true);
    EXPECT_EQ(playing(), Names{});
    manager->pause(false);

    manager->stopBGMusic(true);
    host().run(2600ms);
    EXPECT_EQ(playing(), Names{second});
    host().run(200ms);
    EXPECT_EQ(playing(), Names{});
}

TEST_F(Sounds, TheAppWideMusicFadesOutThroughTheRootControllerAndStaysOffInReadMode)
{
    host();
    mainBase::bkgrndMusic = platform::makeOwned<app::bkgrndmusic::backgroundMusic>();
    mainBase::bkgrndMusic->lstSounds = {load(first), load(second)};
    mainBase::playBKMusic(true, 1);
    globalSettings::b_MuteAudio = true;
    mainBase::fadeOutMusic();
    host().run(4s);
    EXPECT_EQ(playing(), Names{second});

    globalSettings::b_MuteAudio = false;
    mainBase::fadeOutMusic();
    host().run(2800ms);
    EXPECT_FALSE(mainBase::b_bkMusicPlaying);

    globalSettings::b_autoPlay_ReadMode = true;
    mainBase::playBKMusic();
    EXPECT_EQ(playing(), Names{});
}

}  // namespace
}  // namespace support
