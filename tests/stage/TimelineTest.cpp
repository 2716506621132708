#include "platform/Audio.h"
#include "platform/Device.h"
#include "stage/Loader.h"
#include "stage/Tween.h"
#include "support/HostTest.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Timeline : public support::HostTest {
protected:
    /// A root clip of ten frames with these members, which may place the five-frame clip "inner".
    stage::ClipPtr show(const std::string& members)
    {
        return showMovie(R"({"format": 1, "root": "root", "symbols": {"inner": {"type": "clip", "frames": 5},
                             "root": {"type": "clip", "frames": 10, )"
                         + members + "}}}");
    }
};

TEST_F(Timeline, LoopsOnlyWhileOnTheStageAndWithoutDrift)
{
    const auto clip = show(R"("labels": [{"frame": 3, "name": "three"}])");
    host().stage().setFrameRate(15);
    host().run(1000s + 200ms);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(clip->currentLabel(), "three");
    EXPECT_EQ(clip->currentFrameLabel(), std::nullopt);

    clip->removeFromParent();
    host().runFrames(3);
    EXPECT_EQ(clip->currentFrame(), 4);
}

TEST_F(Timeline, ATickRunsHandlersThenScriptsThenExitHandlersThenPaints)
{
    const auto clip = show(R"("layers": [])");
    std::vector<std::string> order;
    const auto note = [&](const std::string& step) {
        return [&order, clip = clip.get(), step] { order.push_back(step + std::to_string(clip->currentFrame())); };
    };
    clip->addFrameScript(2, note("script"));
    const auto paint = host().stage().paintWanted.connect(note("paint"));
    const auto exit = host().stage().exitFrame.connect(note("exit"));
    const auto enter = host().stage().enterFrame.connect(note("enter"));
    host().runFrames(1);
    EXPECT_THAT(order, ElementsAre("enter2", "script2", "exit2", "paint2"));
}

TEST_F(Timeline, AJumpRunsItsScriptAtOnceOrRightAfterTheScriptThatMadeIt)
{
    const auto clip = show(R"("layers": [[{"symbol": "inner", "name": "late", "from": 8}]])");
    std::string order;
    clip->addFrameScript(4, [&] {
        clip->gotoAndStop(8);
        order += clip->child("late") ? "4" : "4 without the child";
    });
    clip->addFrameScript(8, [&] { order += '8'; });
    clip->gotoAndPlay(4);
    EXPECT_EQ(order, "48");
    EXPECT_FALSE(clip->isPlaying());

    EXPECT_FALSE(clip->gotoAndPlay("missing"));
    clip->gotoAndStop(8);
    EXPECT_EQ(order, "48");
}

TEST_F(Timeline, AHandlerThatJumpsAwayOutrunsTheActionOfTheFrameItLeft)
{
    const auto clip = show(R"("actions": [{"frame": 2, "do": "stop"}])");
    const auto jump = host().stage().onNextFrame([&] { clip->gotoAndPlay(5); });
    host().runFrames(2);
    EXPECT_EQ(clip->currentFrame(), 6);
}

TEST_F(Timeline, FramesThatJumpToEachOtherForEverAreStoppedAndHarmNoOtherClip)
{
    const auto clip = show(R"("actions": [{"frame": 2, "do": "gotoAndPlay", "to": 3},
                                          {"frame": 3, "do": "gotoAndPlay", "to": 2}])");
    const auto other = show(R"("actions": [{"frame": 2, "do": "gotoAndPlay", "to": 7}, {"frame": 7, "do": "stop"}])");
    host().runFrames(2);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_TRUE(logged("without end"));
    EXPECT_EQ(other->currentFrame(), 7);
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(Timeline, AnInstanceLivesAsLongAsItsPlacementAndObeysKeysUntilCodeMovesIt)
{
    const auto clip = show(R"("layers": [[{"symbol": "inner", "name": "toy", "to": 6,
                                          "keys": [{"frame": 1, "y": 7}, {"frame": 5, "x": 100, "ease": "in"}]}]])");
    const auto toy = clip->clip("toy");
    clip->gotoAndStop(3);
    EXPECT_EQ(toy->x(), 25);
    EXPECT_EQ(toy->y(), 7);

    toy->setY(0);
    clip->gotoAndStop(6);
    EXPECT_EQ(clip->clip("toy"), toy);
    EXPECT_EQ(toy->x(), 25);

    clip->gotoAndStop(7);
    EXPECT_FALSE(toy->onStage());
    clip->gotoAndStop(6);
    EXPECT_EQ(clip->clip("toy")->x(), 100);
}

TEST_F(Timeline, LaterPlacementsKeepTheirDepthAmongWhatCodeHasAdded)
{
    const auto clip = show(R"("layers": [[{"symbol": "inner", "name": "placeholder"}],
                                         [{"symbol": "inner", "name": "late", "from": 2}]])");
    const auto added = std::make_shared<stage::MovieClip>();
    clip->addChild(added);
    clip->swapChildren(added, clip->child("placeholder"));
    clip->gotoAndStop(2);
    EXPECT_THAT(clip->children(), ElementsAre(added, clip->child("late"), clip->child("placeholder")));
}

TEST_F(Timeline, ATrackFollowsThePlayheadWhileAnEffectPlaysOut)
{
    const auto voice = support::readFile(support::builtAssets() / "hi_there.mp3").value();
    putPackaged("assets/track.mp3", voice);
    putPackaged("assets/effect.mp3", voice);
    const auto clip = show(R"("sounds": [{"frame": 2, "kind": "track", "file": "assets/track.mp3", "frames": 5},
                                         {"frame": 3, "kind": "effect", "file": "assets/effect.mp3"}])");
    const auto playing = [] { return platform::audio().playing(); };
    host().runFrames(2);
    EXPECT_THAT(playing(), ElementsAre("assets/track.mp3", "assets/effect.mp3"));

    const std::pair<std::function<void()>, std::function<void()>> interruptions[] = {
        {[&] { clip->stop(); }, [&] { clip->play(); }},
        {[&] { host().suspend(); }, [&] { host().resume(); }},
        {[&] { clip->gotoAndPlay(7); }, [&] { clip->gotoAndPlay(4); }},
        {[&] { stage::unload(clip); }, [&] { host().stage().addChild(clip), clip->play(); }},
    };
    for (const auto& [interrupt, goOn] : interruptions) {
        interrupt();
        EXPECT_THAT(playing(), ElementsAre("assets/effect.mp3"));
        goOn();
        EXPECT_THAT(playing(), ElementsAre("assets/effect.mp3", "assets/track.mp3"));
    }
}

TEST_F(Timeline, ATrackEnteredLateStartsAtTheMatchingOffset)
{
    putPackaged("assets/track.mp3", support::readFile(support::builtAssets() / "hi_there.mp3").value());
    const auto clip = show(R"("sounds": [{"frame": 1, "kind": "track", "file": "assets/track.mp3"}])");
    host().stage().setFrameRate(1);
    clip->gotoAndPlay(9);  // eight seconds into a sound that is far shorter
    host().run(100ms);
    EXPECT_THAT(platform::audio().playing(), IsEmpty());
}

TEST_F(Timeline, ATweenMovesLinearlyAndEndsExactly)
{
    host().stage().setFrameRate(10);
    std::vector<double> values;
    const auto fade = stage::tween(8, 0, 400ms, [&](double value) { values.push_back(value); });
    host().run(1s);
    EXPECT_THAT(values, ElementsAre(6, 4, 2, 0));
    EXPECT_FALSE(fade);
}

}  // namespace
