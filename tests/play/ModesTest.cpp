// The eight mode positions on the built content. Nothing here depends on how long a scene is.
#include "app/appcode/tiltAction/detectMoveMovement.h"
#include "app/appcode/transitionloader/transitionManager.h"
#include "app/catalogue/modePositions.h"
#include "platform/Text.h"
#include "support/ModeTest.h"

#include <filesystem>
#include <set>

namespace support {
namespace {

using Names = std::vector<std::string>;

struct Mode {
    int number;
    const char* entries;
    const char* backgrounds;  // "-" leaves the background as it is, "none" drops it
    const char* mainLayers;   // how many each entry has
    std::size_t descriptions;
};

const Mode modes[] = {
    {1, "intro a b c d e f g h i j k l m n o p q r s t u v w x y z song1",
     "green green purple green green green blueswirl green green bl blswirl green purple purple bl purple purple green "
     "bl bl green purple bl green purple green green songback",
     "2333333333333333333333333331", 61},
    {2, "intro123 1 2 3 4 5 6 7 8 9 10 song123", "back - - - - - - - - - - -", "222222222221", 14},
    {3,
     "introsong song1 middleintro song2 middleintro song3 middleintro song4 middleintro song5 middleintro song6 "
     "middleintro song7 middleintro song8",
     "backblue songback backblue backblue backblue none backblue song4back backblue song5back backblue song6back "
     "backblue song7back backblue none",
     "2121212221212121", 18},
    {4, "intro_shape diamond boat circle songboat moon star house heart songheart",
     "introback1 diamondback boatback diamondback none moonback starback diamondback diamondback none", "3333133331",
     24},
};

TEST(Catalogue, GivesEachEntryItsBackground)
{
    for (const Mode& mode : modes) {
        Names backgrounds;
        for (const auto& entry : app::catalogue::playModes.at(mode.number - 1).sequence()) {
            const char* otherwise = entry.dropBackground ? "none" : "-";
            backgrounds.push_back(entry.backgroundLayers.empty() ? otherwise : entry.backgroundLayers.front().name);
        }
        EXPECT_EQ(backgrounds, platform::split(mode.backgrounds, " "));
    }
}

TEST(Catalogue, EveryLayerFollowsTheRulesOfItsModeAndHasItsMovie)
{
    for (const auto& position : app::catalogue::modePositions()) {
        const Mode& mode = modes[position.frame - position.group.firstFrame];
        const bool letters = mode.number == 1;
        const bool songs = mode.number == 3;
        const bool songsBringTheirScenery = mode.number >= 3;  // in the songs and shapes modes
        std::set<std::pair<std::string, std::string>> distinct;
        std::string mainLayers;
        for (const auto& entry : position.sequence()) {
            mainLayers += std::to_string(entry.mainLayers.size());
            EXPECT_TRUE(entry.foregroundLayers.empty() && entry.onTopLayers.empty() && !entry.dropOnTop);
            EXPECT_EQ(entry.dropBackground, entry.backgroundLayers.empty() && songsBringTheirScenery);
            EXPECT_EQ(entry.dropForeground, entry.dropBackground);
            for (const auto* list : {&entry.mainLayers, &entry.backgroundLayers}) {
                for (const auto& layer : *list) {
                    SCOPED_TRACE(layer.theFile);
                    distinct.emplace(layer.name, layer.theFile);
                    EXPECT_TRUE(layer.theFile.starts_with(position.group.folder));
                    // The asset folder is the one that app paths call "assets".
                    const auto movie = builtAssets().parent_path() / (layer.theFile + ".movie");
                    EXPECT_TRUE(std::filesystem::exists(movie));
                    const bool slide = layer.name == "slide";
                    EXPECT_EQ(layer.whatToDoAtStart, slide && !songs ? "" : "play");
                    const char* atEnd = slide && songs ? "stop" : "gonextseq_stop";
                    EXPECT_EQ(layer.whatToDoAtEnd, layer.name == "boat" ? "gonextseqslide_stop" : atEnd);
                    EXPECT_EQ(layer.y_MoveBy, slide ? 0 : -44);
                    EXPECT_EQ(layer.x_MoveBy, 0);
                    EXPECT_EQ(layer.scaleFactorTo320x480, 1);
                    EXPECT_FALSE(layer.b_Interruptable);
                    EXPECT_FALSE(layer.whatToDoWhenClicked);
                    const bool letsTapsThrough =
                        letters && (list == &entry.backgroundLayers || layer.name.ends_with("text"));
                    EXPECT_EQ(layer.b_enableEvents, !letsTapsThrough && layer.name != "songback");
                }
            }
        }
        EXPECT_EQ(mainLayers, mode.mainLayers) << position.mode.id;
        EXPECT_EQ(distinct.size(), mode.descriptions) << position.mode.id;
    }
}

class Modes : public ModeTest {
protected:
    Modes()
    {
        setup.width = 320;
        setup.height = 568;
    }

    /// Slaps the middle of the screen once a second until the next entry is asked for.
    bool tapOn()
    {
        const auto from = state("index");
        for (int second = 0; second < 120 && state("index") == from; ++second) {
            host().tap(middle());
            host().runUntil(
                [this] {
                    noteSlide();
                    return false;
                },
                1s);
        }
        return state("index") != from;
    }

    /// The entries that have slid in while the middle was tapped: a slide lowers the stage's quality.
    void noteSlide()
    {
        if (host().stage().quality != stage::Quality::medium)
            return;
        const std::string entry = state("entry");
        if (slidInto.empty() || slidInto.back() != entry)
            slidInto.push_back(entry);
    }

    Names slidInto;

    bool hears(const std::string& part) { return platform::contains(state("sounds").dump(), part); }

    bool comesToHear(const std::string& part, platform::Milliseconds patience)
    {
        return host().runUntil([&] { return hears(part); }, patience);
    }

    /// The idle prompts that begin within that time. They lie at the top of the asset tree, unlike all other sounds.
    Names promptsWithin(platform::Milliseconds time)
    {
        Names prompts;
        for (; time > 0ms; time -= 250ms) {
            host().run(250ms);
            for (const std::string path : state("sounds")) {
                if (platform::split(path, "/").size() == 2 && (prompts.empty() || prompts.back() != path))
                    prompts.push_back(path);
            }
        }
        return prompts;
    }

    /// The movie of the first main layer, in a mode that shows a background.
    stage::ClipPtr sceneMovie()
    {
        const auto canvas = std::static_pointer_cast<stage::MovieClip>(host().stage().childAt(0))->clip("loadswf");
        const auto group = std::static_pointer_cast<stage::MovieClip>(canvas->childAt(1));
        return std::static_pointer_cast<stage::MovieClip>(group->childAt(0));
    }

    bool sceneReaches(const std::string& label, platform::Milliseconds patience = 1s)
    {
        return host().runUntil([&] { return sceneMovie()->currentLabel()->starts_with(label); }, patience);
    }
};

class EveryPosition : public Modes, public ::testing::WithParamInterface<std::tuple<int, std::string>> {
protected:
    EveryPosition()
    {
        if (language == "qe")
            useBritishEnglish();
    }

    const Mode& mode = modes[std::get<0>(GetParam()) - 1];
    const std::string language = std::get<1>(GetParam());
};

TEST_P(EveryPosition, PlaysAWholeCycleOnTapsAloneAndSlidesBackToItsLastEntry)
{
    launchToMenu();
    enterMode(mode.number);
    EXPECT_EQ(state("position"), "playMode" + std::to_string(mode.number) + language);
    EXPECT_TRUE(comesToHear(language == "us" ? "wobbet" : "tazzle", 10s));

    const Names entries = platform::split(mode.entries, " ");
    for (const std::string& entry : entries) {
        ASSERT_EQ(state("entry"), entry);
        ASSERT_TRUE(tapOn()) << "stuck in " << entry;
    }
    ASSERT_EQ(state("index"), 0);
    // Every entry but the boat scene cuts to the next when it has played out.
    EXPECT_EQ(slidInto, mode.number == 4 ? Names{"circle"} : Names{});

    host().run(1s);  // the arrows show before the scene has armed them
    ASSERT_TRUE(host().tap("prevSceneIPad"));
    host().run(2s);
    EXPECT_EQ(state("index"), entries.size() - 1);
    EXPECT_EQ(state("entry"), entries.back());
    EXPECT_THAT(errors, ::testing::Each(::testing::Not(::testing::HasSubstr("assets/"))));
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryPosition,
                         ::testing::Combine(::testing::Range(1, 5), ::testing::Values("us", "qe")),
                         [](const auto& info) {
                             return "playMode" + std::to_string(std::get<0>(info.param)) + std::get<1>(info.param);
                         });

TEST_F(Modes, ScenesAnswerTiltsAndShakesAndStillTakeTaps)
{
    const std::pair<platform::Acceleration, const char*> movements[] = {
        {{0.8, 0.6, 0}, "slideleft"}, {{-0.8, 0.6, 0}, "slideright"}, {{0, 2, 0}, "shake"}};
    launchToMenu();
    for (const int mode : {1, 2, 4}) {
        enterMode(mode);
        ASSERT_TRUE(tapOn());
        for (const auto& [reading, answer] : movements) {
            ASSERT_TRUE(sceneReaches("wait", 30s));
            host().run(1100ms);
            host().accelerate(reading);
            EXPECT_TRUE(sceneReaches(answer)) << "mode " << mode << ": " << answer;
            host().accelerate({});
        }
        EXPECT_EQ(state("index"), 1);
        EXPECT_TRUE(tapOn());
        leaveMode();
    }
}

class EveryScene : public EveryPosition {};

// Idleness comes first: movements do not put off the prompts, so the tilts and the shake are made in the quiet after
// one.
TEST_P(EveryScene, AnswersIdlenessTiltsAndAShakeAndStillTakesTheTapsThatLeadOn)
{
    const std::pair<platform::Acceleration, const char*> movements[] = {
        {{0.8, 0.6, 0}, "slideleft"}, {{-0.8, 0.6, 0}, "slideright"}, {{0, 2, 0}, "shake"}};
    launchToMenu();
    enterMode(mode.number);
    for (const std::string& entry : platform::split(mode.entries, " ")) {
        ASSERT_EQ(state("entry"), entry);
        if (!entry.starts_with("song")) {  // a song only plays, and leads on
            EXPECT_TRUE(sceneReaches("idleAnimation", 30s)) << entry;
            for (const auto& [reading, answer] : movements) {
                ASSERT_TRUE(sceneReaches("wait", 10s)) << entry << " after " << answer;
                host().run(1100ms);
                host().accelerate(reading);
                EXPECT_TRUE(sceneReaches(answer)) << entry << ": " << answer;
                host().accelerate({});
            }
            EXPECT_EQ(state("entry"), entry);
        }
        ASSERT_TRUE(tapOn()) << "stuck in " << entry;
    }
    EXPECT_EQ(state("index"), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryScene,
                         ::testing::Combine(::testing::Values(1, 2, 4), ::testing::Values("us", "qe")),
                         [](const auto& info) {
                             return "playMode" + std::to_string(std::get<0>(info.param)) + std::get<1>(info.param);
                         });

TEST_F(Modes, PromptsComeFourteenSecondsApartAndFiveMinutesAfterTheLastTheModeEnds)
{
    launchToMenu();
    enterMode(1);
    ASSERT_TRUE(comesToHear("assets/hi_there.mp3", 40s));
    const auto awaitEnd = [this](const char* clip) { host().runUntil([&] { return !hears(clip); }); };
    awaitEnd("assets/hi_there.mp3");
    for (const char* clip : {"assets/wanna_play.mp3", "assets/I_love_you.mp3"}) {
        EXPECT_FALSE(comesToHear(clip, 13'900ms));
        ASSERT_TRUE(comesToHear(clip, 200ms));
        awaitEnd(clip);
    }

    host().run(299'900ms);
    EXPECT_EQ(state("position"), "playMode1us");
    host().run(200ms);
    EXPECT_EQ(state("position"), "mommyMenu1");
    EXPECT_FALSE(comesToHear("assets/", 60s));
}

TEST_F(Modes, NoPromptComesWhileSuspended)
{
    launchToMenu();
    enterMode(1);
    ASSERT_TRUE(sceneReaches("wait", 30s));
    host().suspend();
    EXPECT_THAT(promptsWithin(60s), ::testing::IsEmpty());
    host().resume();
    EXPECT_THAT(promptsWithin(15s), ::testing::ElementsAre("assets/hi_there.mp3"));
}

class EachGroup : public Modes, public ::testing::WithParamInterface<std::string> {
protected:
    EachGroup()
    {
        if (GetParam() == "qe")
            useBritishEnglish();
    }

    const std::string lastPrompt =
        GetParam() == "us" ? "assets/I_love_you.mp3" : "assets/I_love_you_and_bananas_too.mp3";
};

TEST_P(EachGroup, TheSongsModeGreetsOnlyOnItsIntro)
{
    launchToMenu();
    enterMode(3);
    EXPECT_THAT(promptsWithin(25s), ::testing::ElementsAre("assets/hi_there.mp3"));
    ASSERT_TRUE(tapOn());
    EXPECT_THAT(promptsWithin(20s), ::testing::IsEmpty()) << "during a song";
    ASSERT_TRUE(runUntil("entry", "middleintro"));
    EXPECT_THAT(promptsWithin(40s), ::testing::ElementsAre("assets/wanna_play.mp3", lastPrompt));
}

INSTANTIATE_TEST_SUITE_P(Modes, EachGroup, ::testing::Values("us", "qe"), [](const auto& info) { return info.param; });

TEST_F(Modes, TheSongsModeSlidesAtWhateverSpeedItFindsAndTheModeSettingsOutlastTheMode)
{
    using app::appcode::tiltAction::detectMoveMovement;
    using app::appcode::transitionloader::transitionManager;
    launchToMenu();
    for (const auto& [mode, speed] : {std::pair{3, 160U}, {2, 120U}, {3, 120U}}) {
        enterMode(mode);
        EXPECT_EQ(transitionManager::theSpeed, speed);
        leaveMode();
        EXPECT_EQ(transitionManager::theSpeed, speed);
        EXPECT_EQ(state("settings")["timeToPlayIdles"], 14);
        EXPECT_EQ(detectMoveMovement::theDelayTime, 1ms);
    }
}

TEST_F(Modes, ASongStandsStillAndSilentWhileSuspendedAndGoesOnFromThere)
{
    launchToMenu();
    enterMode(3);
    ASSERT_TRUE(tapOn());
    host().run(8s);
    const auto song = sceneMovie();
    const int frame = song->currentFrame();
    const auto sounds = state("sounds");
    ASSERT_FALSE(sounds.empty());

    host().suspend();
    host().run(90s);
    EXPECT_EQ(song->currentFrame(), frame);
    EXPECT_TRUE(state("sounds").empty());

    host().resume();
    host().runFrames(15);
    EXPECT_EQ(song->currentFrame(), frame + 15);
    EXPECT_TRUE(hears(sounds.front())) << state("sounds");
    EXPECT_TRUE(runUntil("entry", "middleintro"));
}

}  // namespace
}  // namespace support
