// Fitting clips to the screen, the border bands, and the curtain that is cut to them.
#include "app/crossCell/updater/preload/displayPreloadImage.h"
#include "app/globalSettings.h"
#include "app/resizeForAndroid.h"
#include "app/restoredAtLaunch.h"
#include "render/Renderer.h"
#include "stage/Shape.h"
#include "support/HostTest.h"

namespace support {
namespace {

using fit = app::resizeForAndroid;
using stage::Rect;

MATCHER_P(IsAbout, box, ::testing::PrintToString(std::tuple(box.x, box.y, box.width, box.height)))
{
    *result_listener << ::testing::PrintToString(std::tuple(arg.x, arg.y, arg.width, arg.height));
    return std::abs(arg.x - box.x) + std::abs(arg.y - box.y) + std::abs(arg.width - box.width)
               + std::abs(arg.height - box.height)
           < 0.01;
}

class Fitting : public HostTest {
protected:
    ~Fitting() override { app::restoredAtLaunch::restoreAll(); }

    /// The screen as a mode finds it.
    void useScreen(int width, int height, const std::string& language = "us")
    {
        app::restoredAtLaunch::restoreAll();
        shutDown();
        setup.width = width;
        setup.height = height;
        app::globalSettings::Language = language;
        top = clipOver({0, 0, 10, 10});
        bottom = clipOver({0, 0, 10, 10});
        fit::readStageSize();
        fit::isAndroidDevice();
        fit::setOverflow(top, bottom);
        fit::showOverFlowBorders();
    }

    /// A red clip whose own origin is not at a corner of its box.
    stage::ClipPtr clipOver(const Rect& box, stage::Point origin = {})
    {
        auto clip = std::make_shared<stage::MovieClip>();
        const Rect local{box.x - origin.x, box.y - origin.y, box.width, box.height};
        clip->addChild(std::make_shared<stage::Shape>(stage::RectSymbol{local, red}));
        clip->setPosition(origin.x, origin.y);
        host().stage().addChild(clip);
        return clip;
    }

    Rect boxOf(const stage::ClipPtr& clip) { return clip->bounds(host().stage()); }

    static constexpr stage::Color red = 0xffff0000;
    stage::ClipPtr top;
    stage::ClipPtr bottom;
};

TEST_F(Fitting, BandsCoverTheEndsOfALongScreenExceptInUsEnglish)
{
    const struct {
        int width;
        int height;
        const char* language;
        int band;
    } cases[] = {{1080, 2340, "qe", 219}, {1440, 3200, "qe", 332}, {1536, 2048, "qe", 0}, {1080, 2340, "us", 0}};
    for (const auto& each : cases) {
        useScreen(each.width, each.height, each.language);
        fit::setOverflow(top, bottom);  // a second time changes nothing
        fit::showOverFlowBorders();
        EXPECT_EQ(fit::iOverFlowArea, each.band);
        EXPECT_EQ(fit::stageHeight, each.height - 2 * each.band);
        EXPECT_EQ(bottom->visible(), each.band != 0);
        if (each.band != 0) {
            EXPECT_THAT(boxOf(bottom),
                        IsAbout(Rect{0, 1.0 * each.height - each.band, 1.0 * each.width, 1.0 * each.band}));
        }

        fit::resetResizeForLargeScreens(each.height, true);
        EXPECT_EQ(fit::iOverFlowArea, 0);
        EXPECT_EQ(fit::stageHeight, each.height);
        fit::resetResizeForLargeScreens(each.height);
        EXPECT_EQ(fit::stageHeight, each.height - 2 * each.band);
    }
}

TEST_F(Fitting, AUniformFitKeepsTheRelativePlaceOrCentresTheDesignSpace)
{
    useScreen(640, 1440);  // twice as wide as the design, and three times as high
    const struct {
        Rect design;
        fit::fitOptions options;
        Rect fitted;
    } cases[] = {
        {{20, 400, 100, 40}, {}, {40, 1220, 200, 80}},
        {{20, 400, 100, 40}, {.centre = true}, {40, 1040, 200, 80}},
        {{20, 400, 100, 200}, {}, {40, 1300, 200, 400}},
        {{20, 400, 100, 200}, {.clampVertical = true}, {40, 1240, 200, 400}},
        {{20, -100, 100, 200}, {.clampVertical = true}, {40, -250, 200, 400}},
    };
    for (const auto& each : cases) {
        const auto clip = clipOver(each.design, {50, 430});
        fit::expandToScreen(clip, each.options);
        EXPECT_THAT(boxOf(clip), IsAbout(each.fitted));
    }
    EXPECT_EQ(fit::theScaleFactor, 2);
}

TEST_F(Fitting, ClipsLandBetweenTheBands)
{
    useScreen(1080, 2340, "qe");
    const auto filled = clipOver({30, 40, 100, 50}, {60, 60});
    const auto stretched = clipOver({32, 48, 160, 240}, {60, 60});
    const auto fitted = clipOver({0, 0, 320, 480});
    fit::expandToFillScreen(filled);
    fit::expandToFillScreen(stretched, true, true);
    fit::expandToScreen(fitted);
    EXPECT_THAT(boxOf(filled), IsAbout(Rect{0, 219, 1080, 1902}));
    EXPECT_THAT(boxOf(stretched), IsAbout(Rect{108, 219 + 190.2, 540, 951}));
    EXPECT_THAT(boxOf(fitted), IsAbout(Rect{0, 360, 1080, 1620}));

    // The curtain reaches one band beyond the usable area.
    app::crossCell::updater::preload::displayPreloadImage curtain(fitted);
    curtain.takeScreenGrab();
    EXPECT_THAT(host().find("curtain")->bounds(host().stage()), IsAbout(Rect{0, 0, 1080, 1902 + 219}));
}

TEST_F(Fitting, NothingIsFittedBeforeFittingIsSwitchedOn)
{
    const auto clip = clipOver({20, 400, 100, 40});
    fit::stageWidth = 640;
    fit::stageHeight = 1440;
    fit::expandToScreen(clip);
    fit::expandToFillScreen(clip);
    EXPECT_THAT(boxOf(clip), IsAbout(Rect{20, 400, 100, 40}));
}

TEST_F(Fitting, TheCurtainHidesChangesAndTakesTapsForFourSecondsAfterTheLastGrab)
{
    useScreen(320, 480);
    const auto scene = clipOver({0, 0, 320, 480});
    const auto pixel = [this](int x, int y) { return host().picture().pixels.at(y * 320 + x); };
    int presses = 0;
    const auto listener = scene->listen(stage::events::press, [&](stage::Event&) { ++presses; });

    app::crossCell::updater::preload::displayPreloadImage curtain(scene);
    curtain.takeScreenGrab();
    host().run(3s);
    curtain.takeScreenGrab();
    scene->setAlpha(0);
    EXPECT_EQ(pixel(105, 105), red);
    curtain.appendDraw(std::make_shared<platform::Image>(10, 10, 0xff0000ff), 100, 100);
    EXPECT_EQ(pixel(105, 105), 0xff0000ff);

    host().run(3900ms);
    host().tap({160, 240});
    EXPECT_EQ(presses, 0);
    host().run(200ms);
    host().tap({160, 240});
    EXPECT_EQ(presses, 1);
    EXPECT_NE(pixel(50, 50), red);
}

// A drawing that rests is kept as a raster while what moves over it is painted. The curtain hides it, so the raster is
// let go before the curtain's picture is made, and none is made again while the curtain is up.
TEST_F(Fitting, TheCurtainTakesTheRoomOfWhatIsKeptOfTheSceneThatItHides)
{
    useScreen(320, 480);
    const auto scene = showMovie(R"({"format": 1, "root": "root", "symbols": {
        "ball": {"type": "art", "svg": "<svg viewBox='0 0 100 100'><circle cx='50' cy='50' r='50' fill='#00f'/></svg>"},
        "bar": {"type": "rect", "box": [0, 0, 10, 100], "color": "#ff0000"},
        "root": {"type": "clip", "frames": 1, "layers": [[{"symbol": "ball"}, {"symbol": "bar", "name": "bar"}]]}}})");
    const auto& renderer = dynamic_cast<const render::Renderer&>(host().stage().graphics());
    const auto moveTheBar = [&] {
        for (int frame = 0; frame < 3; ++frame) {
            scene->child("bar")->setX(10 * frame);
            host().paint();
        }
    };
    moveTheBar();
    ASSERT_GT(renderer.keptBytes(), 0);

    app::crossCell::updater::preload::displayPreloadImage curtain(scene);
    curtain.takeScreenGrab();
    EXPECT_EQ(renderer.keptBytes(), 0);
    moveTheBar();
    EXPECT_EQ(renderer.keptBytes(), 0);

    curtain.destroy();
    moveTheBar();
    EXPECT_GT(renderer.keptBytes(), 0);
}

}  // namespace
}  // namespace support
