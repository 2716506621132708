// Tilting and shaking: what the detector reports, and how a scene answers.
#include "platform/Device.h"
#include "play/SceneTest.h"

namespace support {
namespace {

using app::appcode::tiltAction::detectMoveMovement;
using platform::Acceleration;

constexpr Acceleration level{0, 1, 0};
constexpr Acceleration left{0.7, 0.7, 0};
constexpr Acceleration right{-0.7, 0.7, 0};
constexpr Acceleration jolt{0.8, 1, -1.5};

class Movement : public SceneTest {
protected:
    void hold(const Acceleration& reading, platform::Milliseconds time)
    {
        host().accelerate(reading);
        host().run(time);
    }
};

struct Recorder final : app::appcode::tiltAction::movementController {
    void tiltLeft() override { reports.emplace_back("left"); }
    void tiltRight() override { reports.emplace_back("right"); }
    void notilt() override { reports.emplace_back("level"); }
    void shake() override { reports.emplace_back("shake"); }

    Names reports;
};

TEST_F(Movement, IsNotSampledInTheBackground)
{
    int samples = 0;
    host().suspend();
    const auto listening = platform::accelerometer().subscribe([&samples](const Acceleration&) { ++samples; });
    host().run(1s);
    EXPECT_EQ(samples, 0);
    host().resume();
    host().run(1s);
    EXPECT_EQ(samples, 20);
    host().suspend();
    host().run(1s);
    EXPECT_EQ(samples, 20);
}

TEST_F(Movement, IsReportedByThresholdAndTime)
{
    const struct {
        const char* what;
        std::vector<std::pair<Acceleration, platform::Milliseconds>> readings;
        Names reports;
    } cases[] = {
        {"a brief tilt", {{left, 500ms}, {level, 100ms}}, {}},
        {"a long tilt", {{left, 3s}, {level, 200ms}}, {"left", "level"}},
        {"the threshold itself", {{{0.5, 1, 0}, 1s}, {{-0.5, 1, 0}, 1s}}, {}},
        {"from side to side", {{left, 700ms}, {right, 700ms}, {left, 300ms}}, {"left", "right"}},
        {"the same side again", {{right, 700ms}, {level, 100ms}, {right, 50ms}}, {"right", "level", "right"}},
        {"an early shake", {{jolt, 900ms}}, {"left"}},
        {"shakes 900 ms apart", {{level, 1100ms}, {jolt, 50ms}, {level, 850ms}, {jolt, 50ms}}, {"shake"}},
        {"shakes 1.1 s apart", {{level, 1100ms}, {jolt, 50ms}, {level, 1050ms}, {jolt, 50ms}}, {"shake", "shake"}},
    };
    for (const auto& each : cases) {
        Recorder recorder;
        detectMoveMovement detector;
        host().perform([&] { detector.startDetecting(recorder); });
        for (const auto& [reading, time] : each.readings)
            hold(reading, time);
        EXPECT_EQ(recorder.reports, each.reports) << each.what;
    }
}

TEST_F(Movement, AStartWhileDetectingKeepsTheFirstListenerAndTheFirstWaitForAShake)
{
    Recorder first;
    Recorder second;
    detectMoveMovement detector;
    host().perform([&] { detector.startDetecting(first); });
    hold(level, 600ms);
    host().perform([&] { detector.startDetecting(second); });
    hold(level, 500ms);
    hold(jolt, 50ms);
    EXPECT_EQ(first.reports, Names{"shake"});
    EXPECT_EQ(second.reports, Names{});
}

TEST_F(Movement, PlaysNumberedVariantsInTurnAndIsDeafUntilTheSceneListensAgain)
{
    detectMoveMovement::theDelayTime = 1ms;
    start({{{layer("a", {.labels = {{2, "detectmovement"},
                                    {100, "slideleft1"},
                                    {115, "detectmovement"},
                                    {200, "slideleft2"},
                                    {215, "detectmovement"},
                                    {300, "slideright"}}})}}});
    for (const char* variant : {"slideleft1", "slideleft2", "slideleft1"}) {
        hold(left, 150ms);
        hold(right, 150ms);
        EXPECT_EQ(labelOf("a"), variant);
        hold(level, 1500ms);
    }
    hold(right, 150ms);
    EXPECT_EQ(labelOf("a"), "slideright");
}

TEST_F(Movement, AnAnswerThatSaysItHasFinishedArmsTheBackgroundAgain)
{
    start({{{layer("a", {.labels = {{2, "detectmovement"}, {100, "slideleft"}, {115, "slideFinished"}}})},
            {layer("back", {.children = {{"hotspot"}}})}}});
    const auto hotSpot = movie("back")->child("hotspot");
    hold(left, 1s);
    EXPECT_FALSE(hotSpot->visible());
    hold(level, 1s);
    EXPECT_TRUE(hotSpot->visible());
}

TEST_F(Movement, BringsUpALayerOfItsOwnAndPutsTheOtherAway)
{
    detectMoveMovement::theDelayTime = 1ms;
    start({{{layer("a", {.labels = {{2, "detectmovement"}}}), layer("tiltleft"), layer("tiltright"), layer("bop")}}});
    hold(left, 150ms);
    EXPECT_EQ(shown(), (Names{"a", "tiltleft"}));
    hold(right, 150ms);
    EXPECT_EQ(shown(), (Names{"a", "tiltright"}));
    EXPECT_TRUE(movie("tiltright")->isPlaying());
}

TEST_F(Movement, ThatFindsNoAnswerLeavesOnlyTheMainGroupDisarmed)
{
    start({{{layer("a", {{{2, "addevents_detectmovement"}}, {{"hotspot"}}})}, {layer("back", {{}, {{"hotspot"}}})}}});
    hold(left, 1s);
    EXPECT_FALSE(movie("a")->child("hotspot")->visible());
    EXPECT_TRUE(movie("back")->child("hotspot")->visible());
}

}  // namespace
}  // namespace support
