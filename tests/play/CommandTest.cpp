// Command strings and the keywords of frame labels.
#include "play/SceneTest.h"

namespace support {
namespace {

using Commands = SceneTest;

TEST(Keywords, MatchAnywhereAndTakeTheNextBrackets)
{
    const struct {
        const char* text;
        const char* keyword;
        bool found;
        std::optional<std::string> argument;
    } cases[] = {
        {"play_load[a]_add[b]", "add", true, "b"},
        {"addevents_load[a]", "add", true, "a"},
        {"gotoAndPlay[]", "gotoAndPlay", true, ""},
        {"[a]gotoAndPlay", "gotoAndPlay", true, {}},
        {"load][a", "load", true, {}},
        {"Load[a]", "load", false, {}},
    };
    for (const auto& each : cases) {
        const auto match = app::appcode::sceneManager::decodeSeq(each.text, each.keyword);
        EXPECT_EQ(match.found, each.found) << each.text;
        EXPECT_EQ(match.cmd, each.argument) << each.text;
    }
}

TEST_F(Commands, AnEndStringStopsLoopsCutsOrSlides)
{
    const struct {
        const char* atEnd;
        Names then;
        bool playing;  // the topmost of those
    } cases[] = {
        {"stop", {"a"}, false},
        {"loop", {"a"}, true},
        {"gonextseq_stop", {"b"}, true},
        {"gonextseqslide_stop", {"a", "b"}, false},
    };
    for (const auto& each : cases) {
        auto first = layer("a", {.frames = 8});
        first.whatToDoAtEnd = each.atEnd;
        start({{{first}}, {{layer("b")}}});
        host().runFrames(6);
        ASSERT_EQ(shown(), each.then) << each.atEnd;
        EXPECT_EQ(movie(each.then.back())->isPlaying(), each.playing) << each.atEnd;
    }
}

TEST_F(Commands, BringLayersUpAndPutThemAway)
{
    auto first = layer("first", {.frames = 5});
    auto second = layer("second", {.frames = 5});
    first.whatToDoAtEnd = "remove[first]_load[second]";
    second.whatToDoAtEnd = "remove[*]_load[nobody]";
    start({{{layer("scene")}, {first, second}}});
    EXPECT_EQ(shown(), (Names{"first", "scene"}));
    host().runFrames(4);
    EXPECT_EQ(shown(), (Names{"second", "scene"}));
    EXPECT_TRUE(movie("second")->isPlaying());
    host().runFrames(4);
    EXPECT_EQ(shown(), Names{"scene"});
}

TEST_F(Commands, AChainOfStartCommandsEndsWhereItComesBack)
{
    auto ping = layer("ping");
    auto pong = layer("pong");
    ping.whatToDoAtStart = "play_load[pong]";
    pong.whatToDoAtStart = "play_add[ping]";
    start({{{ping, pong}}});
    EXPECT_EQ(shown(), (Names{"ping", "pong"}));
}

TEST_F(Commands, AMainLayerThatTheBackgroundAddsStartsAsItsOwnDescriptionSays)
{
    // "add" inside "addevents" takes the brackets of the "load" after it, and acts too.
    for (const char* commands : {"play_add[word]", "play_addevents_load[word]"}) {
        auto word = layer("word");
        auto scene = layer("scene");
        scene.whatToDoAtStart = "play_remove[word]";
        auto back = layer("back");
        back.whatToDoAtStart = commands;
        start({{{word, scene}, {back}}});
        EXPECT_EQ(shown(), (Names{"back", "word", "scene"})) << commands;
        EXPECT_TRUE(movie("word")->isPlaying()) << commands;
    }
}

TEST_F(Commands, LabelsJumpAndCut)
{
    start({{{layer("a", {.labels = {{5, "gotoAndPlay[lacking]"},
                                    {8, "gotoAndPlay[far]"},
                                    {100, "far"},
                                    {105, "gotoAndStop[rest]"},
                                    {200, "rest"},
                                    {203, "gonextseqslide"}}})}},
           {{layer("b")}}});
    host().runFrames(30);
    EXPECT_EQ(movie("a")->currentFrame(), 200);

    movie("a")->play();
    host().runFrames(3);
    host().run(1ms);
    EXPECT_EQ(shown(), Names{"b"}) << "a label cuts, whatever it says";
}

TEST_F(Commands, ALabelIsReadAgainOnlyAfterAnotherAndNeverOnTheLastFrame)
{
    auto looping = layer("a", {.labels = {{5, "gotoAndPlay[back]"}, {4, "back"}, {10, "gonextseq"}}, .frames = 10});
    looping.whatToDoAtEnd = "stop";
    start({{{looping}}, {{layer("b")}}});
    host().runFrames(20);
    // The jump lands one frame before its own label, so no other label is seen in between.
    EXPECT_EQ(movie("a")->currentFrame(), 10);
}

}  // namespace
}  // namespace support
