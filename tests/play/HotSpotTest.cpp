// Taps on a scene: arming, the kinds of hot spot, the lock, the exits and the sparkle.
#include "app/appcode/transitionloader/swfLayer.h"
#include "play/SceneTest.h"

namespace support {
namespace {

class HotSpots : public SceneTest {
protected:
    /// Arms itself at once, and has the labels "one", "two" and "three", after each of which it arms itself again.
    swfDescription scene(const std::string& name, std::vector<Child> children)
    {
        auto description = layer(name, {.labels = {{2, "addevents"},
                                                   {100, "one"},
                                                   {105, "addevents"},
                                                   {200, "two"},
                                                   {205, "addevents"},
                                                   {300, "three"},
                                                   {305, "addevents"}},
                                        .children = std::move(children)});
        description.b_Interruptable = false;
        return description;
    }

    /// The labels that a layer jumps to on that many unhurried taps.
    Names answers(const std::string& name, stage::Point point, int taps)
    {
        Names labels;
        while (taps-- > 0) {
            host().tap(point);
            labels.push_back(labelOf(name));
            host().runFrames(6);
        }
        return labels;
    }
};

TEST_F(HotSpots, PlayTheirLabelsInTurn)
{
    start({{{scene("a", {{"hotspot_one_lacking_two"}})}}});
    EXPECT_EQ(answers("a", onLeft, 1), Names{"one"});
    host().tap(onLeft);
    EXPECT_EQ(labelOf("a"), "addevents") << "for a label that it lacks, the movie plays on";
    host().runFrames(200);
    EXPECT_EQ(answers("a", onLeft, 2), (Names{"two", "one"}));
}

TEST_F(HotSpots, OfTheMainGroupWaitToBeArmedAndThoseOfABackgroundDoNot)
{
    start({{{layer("a", {.labels = {{10, "addevents"}, {20, "removeevents"}, {100, "one"}},
                         .children = {{"hotspot_one"}, {"hotspot_art", leftHalf, 2}}})},
            {layer("back", {.labels = {{100, "one"}}, .children = {{"hotspot_one", {400, 0, 1, 1}}}})}}});
    const auto plain = movie("a")->child("hotspot_one");
    EXPECT_TRUE(movie("back")->child("hotspot_one")->visible());
    EXPECT_FALSE(plain->visible());
    EXPECT_TRUE(movie("a")->child("hotspot_art")->visible());
    host().runFrames(10);
    EXPECT_TRUE(plain->visible());
    host().runFrames(10);
    host().tap(onLeft);
    EXPECT_EQ(labelOf("a"), "removeevents");
}

TEST_F(HotSpots, AFingerThatSlidesOntoOneTapsItAndOneThatSlidesOffDoesNot)
{
    start({{{scene("a", {{"hotspot_one"}})}}});
    host().drag(onLeft, onRight);
    EXPECT_EQ(labelOf("a"), "addevents");
    host().drag(onRight, onLeft);
    EXPECT_EQ(labelOf("a"), "one");
}

TEST_F(HotSpots, ATapLocksTheGroupUntilItsLayerIsArmedAgain)
{
    // Nothing but the opening of the lock ever arms the arrows.
    start({{{layer("arrows", {.children = {{"hotspot_nextSceneIPad", rightHalf}}}), scene("a", {{"hotspot_one_two"}})}},
           {{layer("b")}}});
    host().tap(onLeft);
    host().tap(onLeft);
    host().tap(onRight);
    EXPECT_EQ(labelOf("a"), "one");
    EXPECT_EQ(manager->currentIndex(), 0);

    host().runFrames(6);
    movie("a")->setVisible(false);
    host().tap(onRight);
    EXPECT_EQ(manager->getCurrentSeqName(), "b");
}

TEST_F(HotSpots, OnAnInterruptibleLayerATapLeavesTheOthersReachableWhateverTheirOrder)
{
    auto free = scene("a", {{"hotspot_one"}, {"hotspot_two", rightHalf}});
    free.b_Interruptable = true;
    start({{{free}}});
    for (const auto& [point, label] : {std::pair{onRight, "two"}, {onLeft, "one"}, {onRight, "two"}}) {
        host().tap(point);
        EXPECT_EQ(labelOf("a"), label);
    }
}

TEST_F(HotSpots, ANamesakeTakesNoTapsAndAnArmedOneOpensALayerClosedToThem)
{
    auto closed = scene("a", {{"hotspot_one"}, {"hotspot_one", rightHalf}});
    closed.b_enableEvents = false;
    closed.b_Interruptable = true;
    start({{{closed}}});
    host().tap(onRight);
    EXPECT_EQ(labelOf("a"), "addevents");
    host().tap(onLeft);
    EXPECT_EQ(labelOf("a"), "one");
}

TEST_F(HotSpots, AWordLayerLetsTapsThroughAndFollowsALabelPlayedOnAllLayers)
{
    auto word = layer("word", {.labels = {{50, "two"}}});
    word.b_enableEvents = false;
    start({{{scene("a", {{"hotspotlayers_one_two"}}), word}}});
    EXPECT_EQ(answers("word", onLeft, 2), (Names{"1", "two"}));
    EXPECT_GT(movie("a")->currentFrame(), 200);
}

TEST_F(HotSpots, CountingOnesShareACounterAndShowIt)
{
    start({{{scene("a", {{"hotspotglobalcount_one_two_three", leftHalf, 3},
                         {"hotspotglobalDontcount_one_two_three", rightHalf}})}}});
    const auto counter = movie("a")->clip("hotspotglobalcount_one_two_three");
    for (const auto& [label, frame] : {std::pair{"one", 2}, {"two", 3}, {"three", 1}, {"one", 2}}) {
        EXPECT_EQ(answers("a", onLeft, 1), Names{label});
        EXPECT_EQ(counter->currentFrame(), frame);
    }
    EXPECT_EQ(answers("a", onRight, 2), (Names{"two", "two"}));

    ask([](auto& scenes) { scenes.loadNextSeq(); });
    EXPECT_EQ(app::appcode::transitionloader::swfLayer::g_globalCountHotSpot, 0);
}

TEST_F(HotSpots, ALabelCanStartTheCountAgain)
{
    const std::string name = "hotspotglobalcount_one_two";
    start({{{layer("a", {.labels = {{2, "addevents"}, {100, "one"}, {105, "resetGlobalHotSpotCounter_addevents"}},
                         .children = {{name, leftHalf, 2}}})}}});
    EXPECT_EQ(answers("a", onLeft, 2), (Names{"one", "one"}));
    EXPECT_EQ(movie("a")->clip(name)->currentFrame(), 1);
}

TEST_F(HotSpots, TheItemLastPlayedChoosesTheExitPose)
{
    start({{{layer(
               "a",
               {.labels =
                    {{2, "addevents"}, {100, "one"}, {102, "addevents"}, {200, "two"}, {300, "exit0"}, {400, "exit1"}},
                .children = {{"hotspotanimation_one_two"}}})}},
           {{layer("b")}}});
    answers("a", onLeft, 2);
    ask([](auto& scenes) { scenes.loadPrevSeq(true); });
    EXPECT_EQ(labelOf("a"), "exit1");
}

TEST_F(HotSpots, NavigationLabelsPlayTheExits)
{
    const std::vector<stage::FrameLabel> labels{{2, "addevents"}, {100, "exit"}};
    for (const auto& [label, background] : {std::pair{"nextScene", "addevents"}, {"nextSceneExitAll", "exit"}}) {
        start({{{layer("a", {labels, {{std::string("hotspot_") + label}}, 105})}, {layer("back", {labels})}},
               {{layer("b")}}});
        host().tap(onLeft);
        EXPECT_EQ(labelOf("a"), "exit");
        EXPECT_EQ(labelOf("back"), background);
        host().runFrames(6);
        EXPECT_EQ(manager->getCurrentSeqName(), "b");
    }
}

TEST_F(HotSpots, AnExitLayerTakesThePlaceOfTheOthers)
{
    auto exit = layer("exit");
    exit.whatToDoAtStart = "";
    exit.b_enableEvents = false;
    start({{{scene("a", {{"hotspot_nextScene"}}), exit}}});
    host().tap(onLeft);
    EXPECT_EQ(shown(), Names{"exit"});
    EXPECT_TRUE(movie("exit")->isPlaying());
}

TEST_F(HotSpots, APressSparklesOnceUnlessItIsOnAHotSpot)
{
    start({{{scene("a", {{"hotspot_one"}})}}});
    host().tap(onRight);
    EXPECT_EQ(sparkle->localToGlobal({}), onRight);
    EXPECT_TRUE(sparkle->isPlaying());
    host().runFrames(20);
    EXPECT_EQ(sparkle->currentFrame(), 1);

    host().press(onLeft);
    EXPECT_FALSE(sparkle->isPlaying());
}

TEST_F(HotSpots, ASoundCountsAsATapOrElseSparkles)
{
    start({{{scene("a", {{"hotspot_one"}})}}});
    ask([](auto& scenes) { scenes.goForwardFromWobbetSound(); });
    EXPECT_EQ(labelOf("a"), "one");
    EXPECT_FALSE(sparkle->isPlaying());
    ask([](auto& scenes) { scenes.goForwardFromWobbetSound(); });
    EXPECT_TRUE(sparkle->isPlaying());
}

}  // namespace
}  // namespace support
