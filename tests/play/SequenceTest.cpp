// Loading entries, moving through the sequence, and the transitions between entries.
#include "app/globalSettings.h"
#include "play/SceneTest.h"

namespace support {
namespace {

using app::appcode::transitionloader::transitionManager;

class Sequence : public SceneTest {
protected:
    void next(bool slide = false)
    {
        ask([slide](auto& scenes) { scenes.loadNextSeq(slide); });
    }

    void previous(bool slide = false)
    {
        ask([slide](auto& scenes) { scenes.loadPrevSeq(slide); });
    }

    double screenX(const std::string& name) { return movie(name)->localToGlobal({}).x; }

    int framesUntilOnly(const Names& names)
    {
        int frames = 0;
        for (; shown() != names && frames < 100; ++frames)
            host().runFrames(1);
        return frames;
    }
};

TEST_F(Sequence, StacksTheGroupsAndStartsOnlyTheFirstLayerOfABackground)
{
    auto still = layer("still");
    still.whatToDoAtStart = "";
    start({{.mainLayers = {layer("scene"), still},
            .backgroundLayers = {layer("back"), layer("spare")},
            .foregroundLayers = {layer("front")},
            .onTopLayers = {layer("top")}}});

    EXPECT_EQ(shown(), (Names{"back", "scene", "still", "front", "top"}));
    EXPECT_TRUE(movie("scene")->isPlaying());
    EXPECT_FALSE(movie("still")->isPlaying());
    EXPECT_EQ(root->firstScenes, 1);

    ask([](auto& scenes) { scenes.pause(true); });
    EXPECT_FALSE(movie("scene")->isPlaying());
    ask([](auto& scenes) { scenes.pause(false); });
    EXPECT_TRUE(movie("scene")->isPlaying());
    EXPECT_FALSE(movie("still")->isPlaying()) << "a resume starts only what was playing";
}

TEST_F(Sequence, WrapsInBothDirectionsAndDropsRequestsWhileLoading)
{
    start({{{layer("a")}}, {{layer("b")}}, {{layer("c")}}});
    previous();
    EXPECT_EQ(shown(), Names{"c"});
    next();
    EXPECT_EQ(shown(), Names{"a"});

    ask([](auto& scenes) {
        scenes.loadNextSeq();
        EXPECT_EQ(scenes.getCurrentSeqName(), "b");
        scenes.loadNextSeq();
    });
    EXPECT_EQ(shown(), Names{"b"});
    EXPECT_EQ(root->firstScenes, 1);
}

TEST_F(Sequence, TwoLayersEndingTogetherMoveOnOnce)
{
    start({{{layer("a", {.frames = 5}), layer("word", {.frames = 5})}}, {{layer("b")}}, {{layer("c")}}});
    host().runFrames(20);
    EXPECT_EQ(shown(), Names{"b"});
}

TEST_F(Sequence, ABackgroundIsKeptByNameAndRestartedUntilReplacedOrDropped)
{
    auto namesake = layer("unused");
    namesake.name = "green";
    start({{{layer("a")}, {layer("green")}},
           {{layer("b")}, {namesake}},
           {{layer("c")}},
           {{layer("d")}, {layer("blue")}},
           {.mainLayers = {layer("e")}, .backgroundLayers = {layer("blue")}, .dropBackground = true}});
    const auto green = movie("green");

    for (const char* entry : {"b", "c"}) {
        host().runFrames(5);
        next();
        EXPECT_EQ(shown(), (Names{"green", entry}));
        EXPECT_EQ(movie("green"), green);
        EXPECT_EQ(green->currentFrame(), 1);
        EXPECT_TRUE(green->isPlaying());
    }
    next();
    EXPECT_EQ(shown(), (Names{"blue", "d"}));
    EXPECT_FALSE(green->isPlaying());
    next();
    EXPECT_EQ(shown(), Names{"e"});
    previous();
    EXPECT_EQ(shown(), (Names{"blue", "d"}));
}

TEST_F(Sequence, PollingGoesOnAfterAGroupHasBeenDropped)
{
    start({{{layer("a")}, {layer("back")}},
           {.mainLayers = {layer("b", {.frames = 5})}, .dropBackground = true},
           {{layer("c")}}});
    next();
    host().runFrames(10);
    EXPECT_EQ(shown(), Names{"c"});
}

TEST_F(Sequence, ASlideLastsOneFrameMoreThanItsWholeSteps)
{
    setup.width = 640;
    setup.height = 960;
    start({{{layer("a")}}, {{layer("b")}}});
    for (const auto& [speed, frames] : {std::pair{160U, 5}, {120U, 6}}) {
        transitionManager::theSpeed = speed;
        next(true);
        EXPECT_EQ(screenX("b"), 640);
        EXPECT_EQ(framesUntilOnly({"b"}), frames);
        EXPECT_EQ(screenX("b"), 0);

        previous(true);
        EXPECT_EQ(screenX("a"), -640);
        EXPECT_EQ(framesUntilOnly({"a"}), frames);
        EXPECT_EQ(canvas->numChildren(), 1) << "a mask is left";
    }
}

TEST_F(Sequence, ASlideCarriesTheNewSceneryAndLetsTheFallingChildDrop)
{
    transitionManager::theSpeed = 60;
    const auto front = layer("front");
    start({{{layer("a", {.labels = {{40, "exit"}}, .children = {{"slideDown"}}})}, {layer("green")}, {front}},
           {{layer("b")}, {layer("blue")}, {front}}});
    const auto falling = movie("a")->child("slideDown");
    next(true);
    host().runFrames(2);

    EXPECT_EQ(shown(), (Names{"green", "blue", "a", "b", "front"}));
    EXPECT_EQ((std::vector{screenX("green"), screenX("a"), screenX("blue"), screenX("b"), screenX("front")}),
              (std::vector<double>{-120, -120, 200, 200, 0}));
    EXPECT_EQ(falling->localToGlobal({}), (stage::Point{0, 40}));
    EXPECT_EQ(movie("a")->currentFrame(), 40);
    EXPECT_EQ(movie("b")->currentFrame(), 1);
    EXPECT_EQ(host().stage().quality, stage::Quality::medium);

    ask([](auto& scenes) { scenes.pause(true); });
    host().runFrames(10);
    EXPECT_EQ(screenX("b"), 200);
    ask([](auto& scenes) { scenes.pause(false); });
    next(true);  // dropped
    EXPECT_EQ(framesUntilOnly({"blue", "b", "front"}), 4);
    EXPECT_EQ(screenX("blue"), 0);
    EXPECT_EQ(host().stage().quality, stage::Quality::high);
}

TEST_F(Sequence, ASlideCanUseMoreMasksThanThePoolBeginsWith)
{
    const auto everything = [this](const std::string& suffix) {
        return sceneEntry{.mainLayers = {layer("main" + suffix, {.children = {{"wide", {0, 0, 900, 10}}}})},
                          .backgroundLayers = {layer("back" + suffix)},
                          .foregroundLayers = {layer("front" + suffix)},
                          .onTopLayers = {layer("top" + suffix)}};
    };
    start({everything("1"), everything("2")});
    next(true);
    EXPECT_EQ(movie("top2")->parent()->mask(), canvas->child("maskingShape5"));
    EXPECT_EQ(framesUntilOnly({"back2", "main2", "front2", "top2"}), 3);
    EXPECT_EQ(canvas->numChildren(), 4);
}

TEST_F(Sequence, TheFirstEntryCanSlideInAndNeitherStartsNorMovesOnUntilItHasArrived)
{
    transitionManager::theSpeed = 40;
    auto scene = layer("a", {.children = {{"hotspot"}}});
    scene.whatToDoAtStart = "play_addevents";
    start({{{scene}}, {{layer("b")}}}, true);
    const auto hotSpot = movie("a")->child("hotspot");
    EXPECT_GT(screenX("a"), 0);
    EXPECT_FALSE(movie("a")->isPlaying());
    EXPECT_FALSE(hotSpot->visible());

    next();
    host().runFrames(9);
    ASSERT_EQ(shown(), Names{"a"});
    EXPECT_EQ(screenX("a"), 0);
    EXPECT_TRUE(movie("a")->isPlaying());
    EXPECT_TRUE(hotSpot->visible());
}

TEST_F(Sequence, ADestroyedManagerLeavesNothingBehindAndIgnoresEveryCall)
{
    start({{{layer("a", {.labels = {{2, "addevents_detectmovement"}}})}}, {{layer("b")}}});
    next(true);
    ask([](auto& scenes) {
        scenes.destroy();
        scenes.destroy();
        scenes.pause(false);
        scenes.loadNextSeq();
        scenes.loadSequence();
        scenes.gotonextswf(true);
        scenes.shake();
        scenes.goForwardFromWobbetSound();
    });
    EXPECT_EQ(canvas->numChildren(), 0);
    EXPECT_FALSE(host().stage().enterFrame.hasListeners());
    EXPECT_EQ(manager->getCurrentSeqName(), std::nullopt);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Sequence, ASequenceThatIsEmptyOrComesDuringARunIsRefusedWithAWord)
{
    start({});
    EXPECT_TRUE(logged("expected a sequence of at least one entry"));
    EXPECT_FALSE(manager->isRunning());

    start({{{layer("a")}}, {{layer("b")}}});
    ask([this](auto& scenes) { scenes.createSequence({{{layer("c")}}}); });
    EXPECT_TRUE(logged("expected one run at a time"));
    EXPECT_EQ(manager->getCurrentSeqName(), "a");
}

TEST_F(Sequence, AMissingMovieIsLoggedAndTheEntryBeforePlaysOn)
{
    start({{{layer("a")}}, {{layer("b"), layer("lost")}}, {{layer("c")}}});
    removePackaged("assets/lost.movie");
    next();
    next();
    EXPECT_EQ(shown(), Names{"a"});
    EXPECT_TRUE(movie("a")->isPlaying());
    EXPECT_TRUE(logged("assets/lost.movie"));
}

TEST_F(Sequence, ADownloadedMovieCountsOnlyWhileItsPackIsInForceAndItCanBeRead)
{
    layer("downloaded");
    const std::string sound = *readFile(setup.assetFolder / "downloaded.movie");
    const struct {
        double version;
        bool forced;
        std::string file;
        const char* plays;
    } cases[] = {{2, false, sound, "downloaded"}, {1, false, sound, "a"}, {2, true, sound, "a"}, {2, false, "{", "a"}};
    for (const auto& each : cases) {
        app::globalSettings::videosVersion = each.version;
        app::globalSettings::b_forceLoadingFromInsideApp = each.forced;
        putStored("assets/a.movie", each.file);
        start({{{layer("a")}}});
        EXPECT_EQ(shown(), Names{each.plays});
    }
}

TEST_F(Sequence, ALayersNameChoosesItsPlaceAndThatOfTheLayersAfterIt)
{
    setup.width = 640;
    setup.height = 1200;
    auto scene = layer("scene");
    auto word = layer("atext");
    scene.y_MoveBy = word.y_MoveBy = -44;
    scene.scaleFactorTo320x480 = 0.25;
    start({{{scene, word, layer("slide")}, {layer("buttonIPhone5")}}});
    const auto corner = [this](const char* name) { return movie(name)->localToGlobal({}); };

    EXPECT_EQ(corner("scene"), (stage::Point{0, -88 + 120}));
    EXPECT_EQ(corner("atext"), (stage::Point{0, -110 + 240}));
    EXPECT_EQ(corner("slide"), corner("atext"));
    EXPECT_EQ(corner("buttonIPhone5"), (stage::Point{-1, 120}));
    EXPECT_EQ(movie("slide")->scaleX(), 2);
    EXPECT_EQ(movie("scene")->scaleX(), 0.5);
}

TEST_F(Sequence, LayersCanKeepToAnEdgeOfAWideScreen)
{
    setup.width = 800;
    setup.height = 960;
    start({{{layer("middle"), layer("positionLeft"), layer("positionRight")}}});
    EXPECT_EQ((std::vector{screenX("positionLeft"), screenX("middle"), screenX("positionRight")}),
              (std::vector<double>{0, 80, 160}));
}

}  // namespace
}  // namespace support
