#include "WidgetTest.h"
#include "app/appcodePackage/swfLoader/swfLayer.h"
#include "app/appcodePackage/swfLoader/timelinemc.h"
#include "app/globalSettings.h"

#include <random>

namespace menu {
namespace {

using namespace app::appcodePackage::swfLoader;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Polled as the root controller polls its screens, and keeps a diary of what it hears.
class Screen final : public timelinemc, public callBackTimeline {
public:
    Screen()
        : timelinemc(this)
        , polling(stage::current().exitFrame.connect([this] { checkLabel(); }))
    {
        operations.offer("note", this, &Screen::note);
    }

    void note(const std::string& text) { diary.push_back(text); }
    void swfLoad(const std::string& path) override { loadSwf(path); }
    void pause(bool paused) override { timelinemc::pause(paused); }
    void destroy() override { timelinemc::destroy(); }

    void swfLoaded(timelinemc& /*movie*/) override
    {
        note("loaded");
        stage::current().addChild(thismc);
    }

    std::vector<std::string> diary;

private:
    platform::Handle polling;
};

class LabelCallTest : public WidgetTest {
protected:
    static std::string screenMovie(const std::vector<std::string>& rootLabels,
                                   const std::vector<std::string>& doorLabels = {""})
    {
        return movie({{"door", clip({}, doorLabels)}, {"root", clip({place("door", "door")}, rootLabels)}});
    }

    void load(const std::vector<std::string>& rootLabels, const std::vector<std::string>& doorLabels = {""})
    {
        putPackaged("assets/screen.movie", screenMovie(rootLabels, doorLabels));
        platform::destroyAndDrop(screen);
        screen = platform::makeOwned<Screen>();
        screen->loadSwf("assets/screen");
        host().run(1ms);
    }

    std::vector<std::string> heard() { return std::exchange(screen->diary, {}); }
    stage::ClipPtr door() { return screen->thismc->clip("door"); }

    platform::Owned<Screen> screen;
};

TEST_F(LabelCallTest, Grammar)
{
    const auto custom = [](std::vector<labelArgument> arguments) {
        return parsedLabelCall{"f", std::move(arguments), "custom"};
    };
    const std::vector<std::pair<std::string, std::vector<parsedLabelCall>>> cases{
        {"open", {}},
        {"custom:f()", {custom({})}},
        {"open_custom:f(1)_custom:f(-2.5)", {custom({1.0}), custom({-2.5})}},
        {"flash:g()_custom:f()", {{"g", {}, "flash"}, custom({})}},
        {"open_flash:g()", {}},
        {"Custom:f()", {}},
        {"custom:f( 1,01,1.0,+1)", {custom({" 1", "01", "1.0", "+1"})}},
        {R"(custom:f("a",'b',"3",null,true))", {custom({"a", "'b'", 3.0, noArgument, "true"})}},
        {"custom:f(,)", {custom({"", ""})}},
        {"custom:f(a(b),c)", {custom({"a"})}},
        {"custom:f(a", {custom({"a"})}},
        {"custom:broken_custom:f()", {custom({})}},
    };
    for (const auto& [label, calls] : cases)
        EXPECT_EQ(swfLayer::parseLabels(label), calls) << label;
    EXPECT_TRUE(logged("\"broken\" has no argument list"));
}

TEST_F(LabelCallTest, AMovieWhoseFirstLabelLoadsItselfArrivesAllTheSame)
{
    for (const char* label : {"custom:loadSwf(assets/screen)", "x_custom:swfLoad(assets/screen)"}) {
        load({label});
        EXPECT_THAT(heard(), ElementsAre("loaded")) << label;
    }
    EXPECT_TRUE(logged("load one another without end"));
}

TEST_F(LabelCallTest, TheMovieArrivesParkedWithOnlyItsFirstLabelRead)
{
    load({"custom:note(first)", "custom:note(second)"}, {"", ""});
    host().runFrames(1);
    EXPECT_THAT(heard(), ElementsAre("first", "loaded"));
    EXPECT_FALSE(door()->isPlaying());

    screen->stopMC("2");
    host().runFrames(2);
    EXPECT_THAT(heard(), IsEmpty());
    screen->checkLabel(true);
    EXPECT_THAT(heard(), ElementsAre("second"));

    screen->stopMC("1");
    host().runFrames(2);
    EXPECT_THAT(heard(), IsEmpty()) << "a forced poll leaves monitoring off";
    screen->pause(true);
    screen->pause(false);
    host().runFrames(1);
    EXPECT_THAT(heard(), ElementsAre("first"));
}

TEST_F(LabelCallTest, ALabelIsReadAgainOnlyAfterAJump)
{
    load({"", "ring_custom:note(ring)", ""});
    screen->monitorLayer();
    screen->playMC();
    host().runFrames(10);
    EXPECT_THAT(heard(), ElementsAre("loaded", "ring"));

    screen->stopMC("ring");
    host().runFrames(3);
    EXPECT_THAT(heard(), ElementsAre("ring"));
}

TEST_F(LabelCallTest, AJumpToAMissingLabelChangesNothing)
{
    load({"", "custom:note(x)", ""}, {"", "", ""});
    for (const char* label : {"nowhere", "custom:note(x)"}) {
        screen->playMC(label);
        screen->playMC(label, "door");
    }
    host().runFrames(1);
    EXPECT_EQ(screen->thismc->currentFrame(), 1);
    EXPECT_EQ(door()->currentFrame(), 1);
    EXPECT_TRUE(logged("Problem label nowhere not found"));
}

TEST_F(LabelCallTest, ANestedLabelDrivesItsOwnClipAndCannotReachTheLoader)
{
    load({""}, {"", "flash:destroy()", "custom:stopMC(rest)", "", "rest_custom:note(resting)", ""});
    screen->stopMC("rest", "door");
    screen->monitorLayer();
    host().runFrames(2);
    EXPECT_THAT(heard(), ElementsAre("loaded")) << "a clip that was never played is not monitored";

    screen->playMC("1", "door");
    screen->playMC({}, "door");
    host().runFrames(2);
    EXPECT_EQ(door()->currentFrame(), 5);
    EXPECT_THAT(heard(), IsEmpty()) << "the label jumped to waits for the next poll";
    host().runFrames(5);
    EXPECT_THAT(heard(), ElementsAre("resting"));
}

TEST_F(LabelCallTest, AResumePlaysOnOnlyWhatWasPlaying)
{
    load({"", ""}, {"", ""});
    screen->playMC({}, "door");
    screen->pause(true);
    EXPECT_FALSE(door()->isPlaying());
    screen->pause(false);
    EXPECT_TRUE(door()->isPlaying());
    EXPECT_FALSE(screen->thismc->isPlaying());
}

TEST_F(LabelCallTest, AnUnusableCallIsSkippedAndTheNextOneMade)
{
    load({"custom:swfLoaded()_custom:note()_custom:note(a,b)_custom:note(null)_custom:pause(maybe)_custom:note(7)"});
    EXPECT_THAT(heard(), ElementsAre("7", "loaded"));
    EXPECT_EQ(errors.size(), 5U);
}

TEST_F(LabelCallTest, APathFromALabelStaysInTheAssetTree)
{
    app::globalSettings::videosVersion = 2;
    putStored("outside.movie", screenMovie({"custom:note(escaped)"}));
    putStored("assets/next.movie", screenMovie({"custom:note(downloaded)"}));
    for (const std::string path : {"outside", "assets/../outside", "/etc/passwd"}) {
        load({"custom:loadSwf(" + path + ")"});
        EXPECT_THAT(heard(), ElementsAre("loaded")) << path;
    }
    load({"custom:loadSwf(assets/next)"});
    EXPECT_THAT(heard(), ElementsAre("downloaded", "loaded"));
}

TEST_F(LabelCallTest, ASpoiltDownloadGivesWayToThePackageAndAMissingMovieIsNamed)
{
    app::globalSettings::videosVersion = 2;
    putStored("assets/screen.movie", "{");
    load({"custom:note(packaged)"});
    EXPECT_THAT(heard(), ElementsAre("packaged", "loaded"));
    EXPECT_TRUE(logged("storage/assets/screen.movie"));

    screen->loadSwf("assets/gone");
    host().runFrames(2);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_TRUE(logged("assets/gone.movie"));
}

TEST_F(LabelCallTest, NothingIsCalledOnceALabelHasDestroyedTheScreen)
{
    load({"custom:note(before)_custom:destroy()_custom:note(after)"});
    EXPECT_THAT(heard(), ElementsAre("before"));
    screen->loadSwf("assets/screen");
    host().runFrames(2);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(LabelCallTest, AnUnloadedMovieIsUnloadedTwiceMore)
{
    load({""});
    const auto root = screen->thismc;
    platform::destroyAndDrop(screen);
    for (const bool unloadedAgain : {true, true, false}) {
        EXPECT_FALSE(root->onStage());
        host().stage().addChild(root);
        host().run(100ms);
        EXPECT_NE(root->onStage(), unloadedAgain);
    }
}

// What would go wrong here is caught by the sanitizers, or never returns.
TEST_F(LabelCallTest, AnySequenceOfCallsLeavesAScreenThatCanBeDestroyed)
{
    const std::vector<std::string> calls{
        "destroy()",
        "unloadContent()",
        "loadSwf(assets/other)",
        "checkLabel(1)",
        "playMC(1)",
        "playMC(2,door)",
        "playMC(NaN,ghost)",
        "stopMC(1e+21)",
        "pause(0)",
        "stopAll()",
        "monitorLayer()",
        "addNestedMovieClip(door)",
        "timeoutClear(1)",
        "clearloaderAndDisplay()",
        "unloadtheLoader()",
        "stopMC(null,door)",
    };
    putPackaged("assets/other.movie", screenMovie({""}));
    std::mt19937 random(1);
    const auto labels = [&] {
        std::vector<std::string> three(3);
        for (auto& label : three) {
            label = (random() % 2 == 0 ? "flash:" : "custom:") + calls[random() % calls.size()];
            for (auto more = random() % 4; more > 0; --more)
                label += "_custom:" + calls[random() % calls.size()];
        }
        return three;
    };
    for (int round = 0; round < 300; ++round) {
        load(labels(), labels());
        screen->playMC();
        screen->playMC({}, "door");
        host().runFrames(6);
        platform::destroyAndDrop(screen);
        ASSERT_EQ(host().stage().numChildren(), 0) << "round " << round;
    }
}

}  // namespace
}  // namespace menu
