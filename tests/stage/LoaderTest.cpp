#include "stage/Loader.h"
#include "support/HostTest.h"

namespace {

using namespace std::chrono_literals;
using stage::Source;
using testing::HasSubstr;

std::string movieOf(const std::string& rootMembers, const std::string& otherSymbols = "")
{
    return R"({"format": 1, "root": "a", "symbols": {)" + otherSymbols + R"("a": {"type": "clip", "frames": 2)"
           + rootMembers + "}}}";
}

std::string placing(const std::string& symbol, int times = 1)
{
    std::string placements;
    for (int index = 0; index < times; ++index)
        placements += std::string(index > 0 ? "," : "") + R"({"symbol": ")" + symbol + "\"}";
    return R"(, "layers": [[)" + placements + "]]";
}

/// A movie whose clips hold one another `depth` deep, each `times` times.
std::string nested(int depth, int times)
{
    std::string symbols = R"("0": {"type": "rect", "box": [0, 0, 1, 1]},)";
    for (int level = 1; level <= depth; ++level) {
        symbols += '"' + std::to_string(level) + R"(": {"type": "clip", "frames": 1)"
                   + placing(std::to_string(level - 1), times) + "},";
    }
    return movieOf(placing(std::to_string(depth)), symbols);
}

std::string withArt(const std::string& members)
{
    return movieOf(placing("b"), R"("b": {"type": "art", )" + members + "},");
}

std::string squareOf(int side)
{
    const auto length = std::to_string(side);
    return "<svg viewBox='0 0 9 9'><rect width='" + length + "' height='" + length + "'/></svg>";
}

class Loader : public support::HostTest {
protected:
    platform::Result<stage::ClipPtr> load(Source source)
    {
        host();
        std::optional<platform::Result<stage::ClipPtr>> answer;
        const auto loading = stage::loadMovie("assets/m", source, [&](auto result) { answer = std::move(result); });
        EXPECT_FALSE(answer);
        host().run({});
        return answer.value();
    }
};

TEST_F(Loader, AFaultyMovieFailsNamingTheFileAndThePlace)
{
    putPackaged("assets/broken.png", "\x89PNG and no more");
    const std::pair<std::string, const char*> cases[] = {
        {"{\"format\": ", "not valid JSON"},
        {R"({"format": 2})", "/format: unknown version"},
        {movieOf(R"(, "code": "x")"), "/symbols/a: unknown member \"code\""},
        {movieOf(R"(, "labels": [{"frame": 3, "name": "x"}])"), "/labels/0/frame: expected a number from 1 to 2"},
        {movieOf(R"(, "actions": [{"frame": 1, "do": "gotoAndPlay", "to": "x"}])"), "no label \"x\""},
        {movieOf(R"(, "sounds": [{"frame": 1, "kind": "track", "file": "assets/../x"}])"), "leaves the asset tree"},
        {movieOf(placing("a")), "contains itself"},
        {movieOf(placing("assets/m#a")), "contains itself"},
        {movieOf(placing("/etc/m#a")), "leaves the asset tree"},
        {movieOf(placing("b")), "/layers/0/0/symbol: no symbol \"b\""},
        {movieOf(R"(, "layers": [[{"symbol": "b", "name": "x", "mask": "x"}]])",
                 R"("b": {"type": "clip", "frames": 1},)"),
         "not an unmasked sibling"},
        {nested(40, 1), "nested too deeply"},
        {nested(20, 10), "too many instances"},
        {withArt(R"("file": "assets/missing.svg")"), "assets/missing.svg"},
        {withArt(R"("file": "assets/broken.png")"), "assets/broken.png"},
        {withArt(R"("svg": "<svg viewBox='0 0 1 1'>")"), "not well-formed"},
        {withArt(R"("svg": "<svg viewBox='0 0 1 1'><image href='/etc/x.png'/></svg>")"), "may not hold <image>"},
        {withArt(R"("svg": "<svg viewBox='0 0 1 1'><circle r='60' stroke='red' stroke-dasharray='.01 .01'/></svg>")"),
         "too many dashes"},
    };
    for (const auto& [text, complaint] : cases) {
        errors.clear();
        putPackaged("assets/m.movie", text);
        EXPECT_FALSE(load(Source::package)) << text;
        EXPECT_THAT(errors, testing::ElementsAre(AllOf(HasSubstr("assets/m.movie"), HasSubstr(complaint))));
    }
}

TEST_F(Loader, WhatAMovieNamesFollowsTheSameRuleAsTheMovie)
{
    putPackaged("assets/m.movie", movieOf(placing("assets/rig#b")));
    putPackaged("assets/rig.movie", withArt(R"("file": "assets/art.svg")"));
    putPackaged("assets/art.svg", squareOf(10));
    putStored("assets/art.svg", squareOf(20));
    EXPECT_EQ((*load(Source::package))->width(), 10);
    EXPECT_EQ((*load(Source::storageFirst))->width(), 20);
}

TEST_F(Loader, ASpoiltDownloadGivesWayToThePackage)
{
    putPackaged("assets/m.movie", movieOf(""));
    putStored("assets/m.movie", "cut sho");
    EXPECT_TRUE(load(Source::storageFirst));
    EXPECT_TRUE(logged("storage/assets/m.movie"));
}

TEST_F(Loader, AClipOfARegisteredClassIsBuiltWithItsChildrenBeforeItsFirstScript)
{
    struct Panel : stage::MovieClip {
        void onCreated() override
        {
            addFrameScript(1, [this, children = numChildren()] { gotoAndStop(1 + children); });
        }
    };
    host().stage().registerClipClass("panel", [] { return std::make_shared<Panel>(); });
    const auto root = showMovie(movieOf(placing("b"), R"("c": {"type": "clip", "frames": 1},
        "b": {"type": "clip", "frames": 9, "class": "panel")"
                                                          + placing("c", 3) + "},"));
    EXPECT_EQ(std::static_pointer_cast<stage::MovieClip>(root->childAt(0))->currentFrame(), 4);
    EXPECT_EQ(stage::instantiate(*root->movie(), "b")->currentFrame(), 4);
}

TEST_F(Loader, AMovieReadAheadIsTakenOnceAndNotReadAgain)
{
    putPackaged("assets/m.movie", withArt(R"("file": "assets/art.svg")"));
    putPackaged("assets/n.movie", movieOf(""));
    putPackaged("assets/art.svg", squareOf(10));
    const auto readAheadThenChange = [&](const std::vector<std::string>& paths, int side) {
        host();
        stage::readAhead(paths, Source::package);
        putPackaged("assets/art.svg", squareOf(side));
    };

    readAheadThenChange({"assets/n", "assets/m"}, 20);
    EXPECT_EQ((*load(Source::package))->width(), 10);
    EXPECT_EQ((*load(Source::package))->width(), 20) << "taken once";

    readAheadThenChange({"assets/m"}, 30);
    EXPECT_EQ((*load(Source::storageFirst))->width(), 30) << "by another rule, so read anew";

    readAheadThenChange({"assets/m"}, 40);
    readAheadThenChange({"assets/n"}, 50);
    EXPECT_EQ((*load(Source::package))->width(), 50) << "forgotten by the next guess";
}

TEST_F(Loader, ALoadThatComesWhileItsMovieIsReadAheadWaitsForThatReading)
{
    setup.jobTime = [] { return 100ms; };
    putPackaged("assets/m.movie", movieOf(""));
    host();
    for (const bool dropped : {false, true}) {
        stage::readAhead({"assets/m"}, Source::package);
        host().run(50ms);
        int answers = 0;
        auto loading =
            stage::loadMovie("assets/m", Source::package, [&](const auto& clip) { answers += clip ? 1 : 9; });
        host().run(40ms);
        EXPECT_EQ(answers, 0);
        if (dropped)
            loading = {};
        host().run(20ms);
        EXPECT_EQ(answers, dropped ? 0 : 1) << "once read, at 100 ms";
        host().run(200ms);
        EXPECT_EQ(answers, dropped ? 0 : 1);
    }
}

}  // namespace
