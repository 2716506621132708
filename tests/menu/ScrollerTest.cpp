#include "WidgetTest.h"
#include "app/resizeForAndroid.h"
#include "app/user/fadepostionItemsSpinner.h"
#include "stage/Shape.h"
#include "stage/TextField.h"

namespace menu {
namespace {

using app::scroller::scrollerIphone;
using ::testing::ElementsAre;

constexpr double windowHeight = 200;
constexpr double itemPitch = 40;

class ScrollerTest : public WidgetTest {
public:
    void buttonCallBack(const std::string& item) { chosen.push_back(item); }

protected:
    /// A window of 200 x 200 at (0, 300), with the marker in its middle.
    void show(double contentHeight, std::vector<Json> more = {})
    {
        more.insert(more.begin(), place("sheet", "bkgrndScroll"));
        Json area = place("content", "scrollArea");
        area["mask"] = "theMask";
        root = showMovie(movie({
            {"pane", rect(200, windowHeight)},
            {"window", clip({place("pane")})},
            {"sheet", rect(200, contentHeight)},
            {"nothing", clip({})},
            {"words", {{"type", "text"}, {"box", {0, 0, 200, 20}}, {"wrap", true}}},
            {"chip", rect(10, 20)},
            {"thumb", clip({place("chip")})},
            {"rail", rect(10, 120)},
            {"track", clip({place("rail")})},
            {"bar", clip({place("track", "scrollbg"), place("thumb", "scrollThumb")})},
            {"content", clip(more)},
            {"scroller", clip({place("window", "theMask"), area, place("bar", "theScrollBar", 190),
                               place("nothing", "posFader", 0, windowHeight / 2)})},
            {"screen", rect(540, 960)},
            {"blocker", clip({place("screen")})},
            {"root", clip({place("scroller", "scroller", 0, 300), place("blocker", "blocker")})},
        }));
        root->clip("blocker")->setVisible(false);
        content = root->clipAt({"scroller", "scrollArea"});
        bar = root->clipAt({"scroller", "theScrollBar"});
    }

    void makeScroller(double contentHeight, std::vector<Json> more = {})
    {
        show(contentHeight, std::move(more));
        scroller = platform::makeOwned<scrollerIphone>(root->clip("scroller"));
    }

    /// At first "item5" stands on the marker.
    void makeWheel()
    {
        std::vector<Json> items;
        for (int number = 5; number <= 17; ++number)
            items.push_back(place("thumb", "item" + std::to_string(number), 50, 100 + (number - 5) * itemPitch));
        show(windowHeight + 12 * itemPitch, items);
        root->setScale(2);
        root->setY(-600);
        app::resizeForAndroid::theScaleFactor = 2;
        wheel = platform::makeOwned<app::user::fadepostionItemsSpinner>(root->clip("scroller"), nullptr,
                                                                        root->clip("blocker"));
        wheel->setController(this);
    }

    void pull(double from, double to)
    {
        host().press({100, from});
        host().moveTo({150, to});
    }

    stage::ClipPtr root;
    stage::ClipPtr content;
    stage::ClipPtr bar;
    platform::Owned<scrollerIphone> scroller;
    platform::Owned<app::user::fadepostionItemsSpinner> wheel;
    std::vector<std::string> chosen;
};

TEST_F(ScrollerTest, ContentThatFitsDoesNotMove)
{
    makeScroller(windowHeight);
    pull(400, 350);
    EXPECT_EQ(content->y(), 0);
    EXPECT_FALSE(bar->visible());
}

TEST_F(ScrollerTest, ItStretchesPastEitherEndAndGlidesBack)
{
    makeScroller(300);
    for (const auto& [to, stretched, resting] : {std::tuple{900.0, 100.0, 0.0}, {10.0, -200.0, -100.0}}) {
        pull(400, to);
        EXPECT_EQ(content->y(), stretched);
        EXPECT_EQ(content->x(), 0);
        host().release({150, to});
        host().runFrames(1);
        EXPECT_NEAR(content->y(), stretched + (resting - stretched) / 3, 1e-9);
        host().runFrames(30);
        EXPECT_EQ(content->y(), resting);
        EXPECT_EQ(scroller->bounceDirection, scrollerIphone::motion::atRest);
    }
}

TEST_F(ScrollerTest, AFlingIsLimitedSlowsDownAndIsFollowedByTheBar)
{
    makeScroller(1200);
    pull(480, 470);
    host().moveTo({150, 380});
    host().release({150, 380});
    EXPECT_DOUBLE_EQ(bar->child("scrollThumb")->y(), 10);
    host().runFrames(2);
    EXPECT_DOUBLE_EQ(content->y(), -100 - 14 - 12.6);
    EXPECT_EQ(bar->alpha(), 1);

    host().run(2s);
    EXPECT_NEAR(content->y(), -223, 0.1);
    EXPECT_EQ(bar->alpha(), 0);
}

TEST_F(ScrollerTest, PreparingItAgainStopsAFlingWhereItIs)
{
    makeScroller(1200);
    host().drag({100, 480}, {100, 380});
    host().runFrames(1);
    const double reached = content->y();
    scroller->init();
    host().run(1s);
    EXPECT_EQ(content->y(), reached);
}

TEST_F(ScrollerTest, AFlingOverTheEdgeBouncesBack)
{
    makeScroller(260);
    pull(480, 470);
    host().moveTo({150, 440});
    host().release({150, 440});
    host().runFrames(3);
    EXPECT_LT(content->y(), -60);
    host().run(2s);
    EXPECT_EQ(content->y(), -60);
}

TEST_F(ScrollerTest, TextAndAPictureLengthenTheContent)
{
    makeScroller(50, {place("words", "txt"), place("nothing", "close"), place("nothing", "imageObject")});
    scroller->setText("one<br>two<br>three");
    const double textHeight = content->textField("txt")->textHeight();
    EXPECT_NEAR(content->child("bkgrndScroll")->height(), textHeight + 10, 1e-9);
    EXPECT_NEAR(content->child("close")->y(), textHeight + 5, 1e-9);
    EXPECT_FALSE(bar->visible());

    const auto picture = std::make_shared<stage::Shape>(stage::RectSymbol{{0, 0, 83, 150}});
    scroller->addImage(picture);
    EXPECT_NEAR(picture->x(), 17, 1e-9);
    EXPECT_NEAR(picture->y(), textHeight, 1e-9);
    EXPECT_NEAR(content->height(), textHeight + 310, 1e-9);
    pull(480, 430);
    EXPECT_EQ(content->y(), -50);

    scroller->destroy();
    host().moveTo({150, 400});
    EXPECT_EQ(content->y(), -50);
    EXPECT_FALSE(picture->onStage());
}

TEST_F(ScrollerTest, TheWheelFadesItsItemsByTheirDistanceFromTheMarker)
{
    makeWheel();
    wheel->setSpinnerItemAtStart("item9");
    EXPECT_DOUBLE_EQ(content->y(), -4 * itemPitch);
    for (const auto& [name, size] :
         {std::pair{"item9", 1.0}, {"item8", 7 / 11.0}, {"item11", 3 / 11.0}, {"item17", 0}}) {
        EXPECT_NEAR(content->child(name)->scaleY(), size, 1e-9) << name;
        EXPECT_NEAR(content->child(name)->alpha(), size, 1e-9) << name;
    }
}

TEST_F(ScrollerTest, TheWheelSnapsAndReportsOneItemForEachMotion)
{
    makeWheel();
    pull(350, 130);
    EXPECT_TRUE(root->clip("blocker")->visible());
    host().release({150, 130});
    EXPECT_FALSE(root->clip("blocker")->visible());
    host().run(3s);
    EXPECT_THAT(chosen, ElementsAre("item8"));
    EXPECT_NEAR(content->y(), -3 * itemPitch, 0.5);
    EXPECT_FALSE(wheel->b_isRendering);

    // A motion that a new press catches, or that is destroyed, has not ended anywhere.
    host().drag({100, 350}, {100, 250});
    host().runFrames(2);
    host().drag({100, 350}, {100, 250});
    host().runFrames(2);
    platform::destroyAndDrop(wheel);
    host().run(3s);
    EXPECT_EQ(chosen.size(), 1U);
}

}  // namespace
}  // namespace menu
