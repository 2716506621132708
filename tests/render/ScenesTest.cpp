// Every scene of every mode looks the same painted from kept rasters as painted from its outlines.
#include "Stale.h"
#include "stage/Graphics.h"
#include "stage/Stage.h"
#include "support/ModeTest.h"

namespace {

class PaintedScene : public support::ModeTest, public ::testing::WithParamInterface<std::tuple<int, std::string>> {
protected:
    PaintedScene()
    {
        setup.width = 320;
        setup.height = 568;
        if (std::get<1>(GetParam()) == "qe")
            useBritishEnglish();
    }

    long staleCount()
    {
        const platform::Image& screen = host().paint();
        platform::Image fresh(setup.width, setup.height);
        host().stage().graphics().draw(host().stage(), fresh);
        return support::staleCount(screen, fresh);
    }

    /// Taps the next arrow once a second, painting every frame, until the next scene comes.
    bool nextScene()
    {
        constexpr int framesPerSecond = 15;
        const auto from = state("index");
        for (int frame = 0; frame < 60 * framesPerSecond && state("index") == from; ++frame) {
            if (frame % framesPerSecond == 0)
                host().tap("nextSceneIPad");
            host().runFrames(1);
            host().paint();
        }
        return state("index") != from;
    }
};

TEST_P(PaintedScene, LooksTheSameFromKeptRastersAsFromItsOutlines)
{
    launchToMenu();
    enterMode(std::get<0>(GetParam()));
    int scenes = 0;
    do {
        const std::string entry = state("entry");
        EXPECT_EQ(staleCount(), 0) << entry << " as it comes";
        host().runFrames(20);
        EXPECT_EQ(staleCount(), 0) << entry << " once it has settled";
        ASSERT_TRUE(nextScene()) << "stuck in " << entry;
        ++scenes;
    } while (state("index") != 0);
    EXPECT_GT(scenes, 5);
}

INSTANTIATE_TEST_SUITE_P(Modes, PaintedScene, ::testing::Combine(::testing::Range(1, 5), ::testing::Values("us", "qe")),
                         [](const auto& info) {
                             return "playMode" + std::to_string(std::get<0>(info.param)) + std::get<1>(info.param);
                         });

}  // namespace
