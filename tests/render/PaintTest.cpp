#include "Stale.h"
#include "render/Renderer.h"
#include "stage/Art.h"
#include "stage/Bitmap.h"
#include "stage/Graphics.h"
#include "stage/Loader.h"
#include "stage/Shape.h"
#include "stage/TextField.h"
#include "support/HostTest.h"

#include <QPainter>
#include <QRect>

#include <vector>

namespace {

constexpr std::uint32_t red = 0xffff0000;
constexpr std::uint32_t blue = 0xff0000ff;
constexpr std::uint32_t white = 0xffffffff;

constexpr auto movie = R"({"format": 1, "root": "root", "symbols": {
    "red": {"type": "rect", "box": [0, 0, 100, 100], "color": "#ff0000"},
    "ball": {"type": "art", "origin": [50, 50],
             "svg": "<svg viewBox='0 0 100 100'><circle cx='50' cy='50' r='50' fill='#00f'/></svg>"},
    "words": {"type": "text", "box": [200, 200, 100, 30], "size": 24, "text": "Hi", "shrink": true},
    "root": {"type": "clip", "frames": 1, "layers": [[
        {"symbol": "red", "name": "red"},
        {"symbol": "ball", "name": "ball", "keys": [{"frame": 1, "x": 100, "y": 50}]},
        {"symbol": "red", "mask": "hole", "keys": [{"frame": 1, "y": 200}]},
        {"symbol": "ball", "name": "hole", "keys": [{"frame": 1, "x": 50, "y": 250}]},
        {"symbol": "words", "name": "words"}]]}}})";

class Paint : public support::HostTest {
protected:
    std::uint32_t pixel(int x, int y) { return host().paint().pixels.at(y * setup.width + x); }

    /// Of the screen, against a snapshot painted from the outlines.
    long staleCount()
    {
        const platform::Image& screen = host().paint();
        platform::Image fresh(setup.width, setup.height);
        host().stage().graphics().draw(host().stage(), fresh);
        return support::staleCount(screen, fresh);
    }
};

TEST_F(Paint, ShowsDepthMasksAndAlpha)
{
    const auto root = showMovie(movie);
    EXPECT_EQ(pixel(25, 50), red);
    EXPECT_EQ(pixel(75, 50), blue);
    EXPECT_EQ(pixel(50, 250), red);
    EXPECT_EQ(pixel(5, 205), white);

    root->swapChildren(root->child("red"), root->child("ball"));
    EXPECT_EQ(pixel(75, 50), red);
    root->setAlpha(0.5);
    EXPECT_NEAR(pixel(25, 50) & 0xff, 128, 2);
}

// What lies below a plain rectangle that fills the screen is left out, so this is held against the pixels themselves:
// the snapshot of `staleCount` would leave out the same.
TEST_F(Paint, OnlyAnOpaqueUprightRectangleOverAllOfAPartHidesWhatIsBelowIt)
{
    struct Cover {
        std::string rect;  // members beside the box, which is the screen's about the middle
        std::string key;   // members beside the frame and the place in the middle
        std::string mask;
        bool hides;
    };
    const Cover covers[] = {
        {R"("color": "#ff0000")", "", "", true},
        {R"("color": "#ff000080")", "", "", false},
        {R"("color": "#ff0000")", R"(, "alpha": 0.5)", "", false},
        {R"("color": "#ff0000", "radius": 40)", "", "", false},
        {R"("color": "#ff0000")", R"(, "rotation": 10)", "", false},
        {R"("color": "#ff0000")", R"(, "x": 370)", "", false},
        {R"("color": "#ff0000")", "", R"(, "mask": "hole")", false},
        {R"("color": "#ff0000")", "", R"(, "mask": "window")", false},
    };
    for (const Cover& cover : covers) {
        const std::string json = R"({"format": 1, "root": "root", "symbols": {
            "cover": {"type": "rect", "box": [-270, -480, 540, 960], )"
                                 + cover.rect + R"(},
            "ball": {"type": "art", "origin": [50, 50],
                     "svg": "<svg viewBox='0 0 100 100'><circle cx='50' cy='50' r='50' fill='#00f'/></svg>"},
            "window": {"type": "rect", "box": [200, 400, 140, 160]},
            "root": {"type": "clip", "frames": 1, "layers": [[
                {"symbol": "ball", "keys": [{"frame": 1, "x": 30, "y": 30}]},
                {"symbol": "cover", "keys": [{"frame": 1, "x": 270, "y": 480)"
                                 + cover.key + "}]" + cover.mask + R"(},
                {"symbol": "ball", "name": "hole", "keys": [{"frame": 1, "x": 270, "y": 700}]},
                {"symbol": "window", "name": "window"},
                {"symbol": "ball", "keys": [{"frame": 1, "x": 270, "y": 480}]}]]}}})";
        showMovie(json);
        const std::string what = cover.rect + cover.key + cover.mask;
        const std::uint32_t corner = pixel(4, 4);
        if (cover.hides) {
            EXPECT_EQ(corner, red) << what;
        } else {
            EXPECT_GT(corner & 0xff, 0x70) << what;  // the ball shows, through the cover or beside it
            EXPECT_NE(corner & 0xffffff, 0xffffff) << what;
        }
        EXPECT_EQ(pixel(270, 480), blue) << what;
    }
}

// Such as the curtain that hides a scene while the next one is built. Nothing that it leaves out is painted, so moving
// something below it paints nothing at all.
TEST_F(Paint, APictureLeavesOutWhatLiesWhollyBelowItUnlessThatCouldShow)
{
    struct Cover {
        const char* what;
        QRect box;             // on the screen, whose width and height are added to its own
        std::uint32_t corner;  // the colour of its bottom right pixel
        double alpha;
        double rotation;
        bool hides;
    };
    const Cover covers[] = {
        {"as large as the screen", {0, 0, 0, 0}, red, 1, 0, true},
        {"beyond every side of it", {-10, -10, 20, 20}, red, 1, 0, true},
        {"over the top half", {0, 0, 0, -480}, red, 1, 0, true},
        {"with a pixel that shows what is below", {0, 0, 0, 0}, 0x80800000, 1, 0, false},
        {"faded", {0, 0, 0, 0}, red, 0.99, 0, false},
        {"turned", {0, 0, 0, 0}, red, 1, 1, false},
    };
    for (const Cover& cover : covers) {
        const auto root = showMovie(movie);
        const auto image =
            std::make_shared<platform::Image>(setup.width + cover.box.width(), setup.height + cover.box.height(), red);
        image->pixels.back() = cover.corner;
        const auto picture = std::make_shared<stage::Bitmap>(image);
        picture->setPosition(cover.box.x(), cover.box.y());
        picture->setAlpha(cover.alpha);
        picture->setRotation(cover.rotation);
        host().stage().addChild(picture);
        const unsigned revision = host().paint().revision;
        root->child("ball")->setX(300);
        EXPECT_EQ(host().paint().revision == revision, cover.hides) << cover.what;
        EXPECT_EQ(staleCount(), 0) << cover.what;

        host().stage().removeChild(picture);
        EXPECT_EQ(staleCount(), 0) << cover.what;
        EXPECT_EQ(pixel(300, 50), blue) << cover.what;
        host().stage().removeChild(root);
    }
}

// Pixels at the edge of a cover that is turned or scaled are painted again in other parts of the screen as the drawing
// below it moves, and must come out as they do when the whole screen is painted.
TEST_F(Paint, NothingIsLeftStaleAtTheEdgeOfATurnedOrScaledCoverOverADrawingThatMoves)
{
    const auto picture = [&](int width, int height) {
        return std::make_shared<stage::Bitmap>(std::make_shared<platform::Image>(width, height, red));
    };
    const auto fill = [&](double radius) {
        return std::make_shared<stage::Shape>(stage::RectSymbol{{0, 0, 540, 960}, red, radius});
    };
    const auto drawing = [&]() -> stage::DisplayObjectPtr {
        const auto art = host().stage().graphics().decodePicture("<svg viewBox='0 0 540 960'>"
                                                                 "<rect width='540' height='960' fill='#f00'/></svg>");
        return std::make_shared<stage::Art>(stage::ArtSymbol{*art});
    };
    struct Cover {
        const char* what;
        std::function<stage::DisplayObjectPtr()> make;
        double scale;
        double alpha;
        double rotation;
    };
    const Cover covers[] = {
        {"a turned picture", [&] { return picture(setup.width, setup.height); }, 1, 1, 1},
        {"a faded turned picture", [&] { return picture(setup.width, setup.height); }, 1, 0.6, 1},
        {"a picture scaled by a fraction", [&] { return picture(380, 700); }, 1.37, 1, 0},
        {"a picture scaled and turned", [&] { return picture(380, 700); }, 1.37, 1, 0.5},
        {"a turned fill", [&] { return fill(0); }, 1, 1, 1},
        {"a turned rounded fill", [&] { return fill(40); }, 1, 1, 1},
        {"a turned drawing", drawing, 1, 1, 1},
    };
    for (const Cover& cover : covers) {
        const auto root = showMovie(movie);
        const auto above = cover.make();
        above->setPosition(0.3, 3.6);
        above->setScale(cover.scale);
        above->setAlpha(cover.alpha);
        above->setRotation(cover.rotation);
        host().stage().addChild(above);
        for (const double x : {300.0, 30.5, 180.25, 181.0}) {
            root->child("ball")->setX(x);
            EXPECT_EQ(staleCount(), 0) << cover.what << " with the ball at " << x;
        }
        host().stage().removeChild(above);
        host().stage().removeChild(root);
    }
}

// Were it seen to rest below the picture, or the raster of the part that showed used, all of it would be made into
// rasters at once, beyond their budget.
TEST_F(Paint, ADrawingThatAPictureHidInPartIsNotKeptInTheFrameThatRevealsIt)
{
    const auto root = showMovie(movie);
    root->child("ball")->setScale(4);  // down to 250 pixels from the top
    const auto picture = std::make_shared<stage::Bitmap>(std::make_shared<platform::Image>(setup.width, 240, red));
    host().stage().addChild(picture);
    const auto bar = std::make_shared<stage::Shape>(stage::RectSymbol{{0, 0, 20, 20}, 0xff00ff00});
    host().stage().addChild(bar);
    const auto& renderer = dynamic_cast<const render::Renderer&>(host().stage().graphics());
    for (const double x : {130, 135, 140}) {
        bar->setPosition(x, 235);
        host().paint();
    }
    EXPECT_EQ(pixel(110, 245), blue) << "what shows below the picture";
    EXPECT_GT(renderer.keptBytes(), 0) << "of that";

    host().stage().removeChild(picture);
    host().paint();
    EXPECT_EQ(renderer.keptBytes(), 0);
    root->child("red")->setY(300);  // over the ball, which rests
    host().paint();
    EXPECT_GT(renderer.keptBytes(), 0);
}

TEST_F(Paint, APictureOverTheWholeScreenIsLookedAtAgainWhenItsPixelsChange)
{
    const auto root = showMovie(movie);
    const auto image = std::make_shared<platform::Image>(setup.width, setup.height, red);
    host().stage().addChild(std::make_shared<stage::Bitmap>(image));
    host().paint();
    image->pixels.at(50 * setup.width + 300) = 0;
    ++image->revision;
    root->child("ball")->setX(300);
    EXPECT_EQ(pixel(300, 50), blue);
}

TEST_F(Paint, NothingIsPaintedWhenNothingChangedAndNothingStaleIsLeftWhenItDid)
{
    const auto root = showMovie(movie);
    const unsigned revision = host().paint().revision;
    host().runFrames(3);
    EXPECT_EQ(host().paint().revision, revision);

    const auto image = std::make_shared<platform::Image>(20, 20, blue);
    const std::function<void()> changes[] = {
        [&] { root->child("ball")->setPosition(300.4, 400.6); },
        [&] { root->child("ball")->setScaleX(3); },
        [&] { root->child("ball")->setRotation(30); },
        [&] { root->child("hole")->setX(80); },
        [&] { root->textField("words")->setText("Other"); },
        [&] { root->child("red")->setVisible(false); },
        [&] { root->addChild(std::make_shared<stage::Bitmap>(image)); },
        [&] { image->draw(platform::Image(20, 20, red), -10, 10); },
        [&] { root->removeAllChildren(); },
    };
    for (const auto& change : changes) {
        const auto before = host().paint().pixels;
        change();
        EXPECT_EQ(staleCount(), 0) << "change " << &change - changes;
        EXPECT_TRUE(host().paint().pixels != before) << "change " << &change - changes;
    }
}

// A window may look at the stage more than once before it paints. What comes on a new screen has not been seen to
// rest until it has been painted, or the whole screen would be kept as rasters at once.
TEST_F(Paint, ADrawingIsKeptOnceItHasBeenPaintedWhereItRests)
{
    const auto root = showMovie(movie);
    auto& renderer = dynamic_cast<render::Renderer&>(host().stage().graphics());
    QImage screen(setup.width, setup.height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&screen);
    const QRegion whole = renderer.update(host().stage());
    renderer.update(host().stage());
    renderer.paint(painter, whole);
    EXPECT_EQ(renderer.keptBytes(), 0);

    root->child("red")->setX(5);  // over the ball, which rests
    renderer.paint(painter, renderer.update(host().stage()));
    EXPECT_GT(renderer.keptBytes(), 0);
}

// A screen of 32 bits a pixel, seen by the painter as it is and with rows of whole pixels, is painted in place, a
// band at a time; any other is painted through bands copied in. Either way the same pixels come out, and only within
// the region.
TEST_F(Paint, BandsPaintedInPlaceAreThoseCopiedInAndStayWithinTheRegion)
{
    showMovie(movie);
    auto& renderer = dynamic_cast<render::Renderer&>(host().stage().graphics());
    renderer.update(host().stage());
    // A narrow part off the left edge, and below it bands of the whole width.
    const QRegion region = QRegion(30, 40, 150, 260) + QRegion(0, 280, setup.width, setup.height - 280);
    constexpr QRgb green = 0xff00ff00;
    // Rows may be longer than the width, by whole pixels or not.
    const auto painted = [&](QImage::Format format, QPoint shift, int padding = 0) {
        const int width = setup.width + shift.x();
        const int height = setup.height + shift.y();
        const qsizetype bytesPerLine = qsizetype{width} * 4 + padding;
        std::vector<uchar> memory(static_cast<std::size_t>(bytesPerLine * height));
        QImage screen(memory.data(), width, height, bytesPerLine, format);
        screen.fill(green);
        QPainter painter(&screen);
        painter.translate(shift);
        renderer.paint(painter, region);
        painter.end();
        return screen.copy(QRect(shift, QSize(setup.width, setup.height))).convertToFormat(QImage::Format_RGB32);
    };
    const QImage inPlace = painted(QImage::Format_RGB32, {});
    EXPECT_EQ(inPlace.pixel(40, 50), red);
    EXPECT_EQ(inPlace.pixel(50, 250), red);  // through the mask, on a layer of its own
    EXPECT_EQ(inPlace, painted(QImage::Format_ARGB32_Premultiplied, {}));
    EXPECT_EQ(inPlace, painted(QImage::Format_ARGB32, {}));
    EXPECT_EQ(inPlace, painted(QImage::Format_RGB32, {7, 3}));
    EXPECT_EQ(inPlace, painted(QImage::Format_RGB32, {}, 64));
    EXPECT_EQ(inPlace, painted(QImage::Format_ARGB32_Premultiplied, {}, 6));
    long strayCount = 0;
    for (int y = 0; y < setup.height; ++y) {
        for (int x = 0; x < setup.width; ++x)
            strayCount += !region.contains(QPoint(x, y)) && inPlace.pixel(x, y) != green;
    }
    EXPECT_EQ(strayCount, 0);
}

TEST_F(Paint, ARealSceneLeavesNoTrails)
{
    useBuiltAssets();
    host();
    const auto scene = stage::instantiate(stage::readMovie("assets/wobbet_Iphone/abc/D", stage::Source::package)->root);
    scene->setScale(1.7);
    host().stage().addChild(scene);
    for (int frame = 0; frame < 40; ++frame) {
        host().runFrames(1);
        host().paint();
    }
    EXPECT_EQ(staleCount(), 0);
}

TEST_F(Paint, AbsurdScalesPaintWithoutHarm)
{
    const auto root = showMovie(movie);
    for (const double scale : {0.0, 1e-9, 400.0, 1e6, -1e300}) {
        root->setScale(scale);
        EXPECT_EQ(staleCount(), 0) << scale;
    }
}

TEST_F(Paint, ArtThatIsSquashedFromFarOffPaintsWithoutHarm)
{
    showMovie(R"({"format": 1, "root": "root", "symbols": {
        "speck": {"type": "art",
                  "svg": "<svg viewBox='0 0 9 9'><rect y='900000' width='.00001' height='.0001'/></svg>"},
        "root": {"type": "clip", "frames": 6, "layers": [[{"symbol": "speck", "keys": [
            {"frame": 1, "scaleX": 1e6, "scaleY": 1e-4}, {"frame": 6, "scaleX": 9e5}]}]]}}})");
    host().paint();
    host().runFrames(1);
    EXPECT_EQ(staleCount(), 0);
}

TEST_F(Paint, AMaskThatReachesFarOffStillMasksWhatIsOnTheScreen)
{
    showMovie(R"({"format": 1, "root": "root", "symbols": {
        "red": {"type": "rect", "box": [0, 0, 100, 100], "color": "#ff0000"},
        "wedge": {"type": "art", "svg": "<svg viewBox='0 0 100 100' stroke='#000' stroke-linejoin='round'>)"
              R"(<path d='M0 0 L50 0 Q410000000000000000000 50 50 100 L0 100Z'/><circle cx='80' cy='20' r='5'/></svg>"},
        "root": {"type": "clip", "frames": 1, "layers": [[
            {"symbol": "red", "mask": "wedge"}, {"symbol": "wedge", "name": "wedge"}]]}}})");
    EXPECT_EQ(pixel(10, 50), red);
    EXPECT_EQ(pixel(150, 150), white);
}

TEST_F(Paint, MarkupThatWouldTakeAgesToLayOutShowsOnlyItsWords)
{
    const auto repeated = [](const std::string& text, int times) {
        std::string all;
        while (times-- > 0)
            all += text;
        return all;
    };
    const auto words = showMovie(movie)->textField("words");
    for (const std::string& start : {repeated("<table><tr><td>", 30), repeated("< \"TABLE\"><&#116;r><t&#100;>", 30),
                                     std::string("<td colspan=20000 rowspan=20000>"), repeated("<b>", 5000)}) {
        words->setHtmlText(start + "one<td>two");
        EXPECT_EQ(words->text(), "one two") << start.substr(0, 40);
        EXPECT_GT(words->textWidth(), 0);
    }
}

TEST_F(Paint, TextShrinksToItsBoxOrItsBoxGrowsWithIt)
{
    const auto words = showMovie(movie)->textField("words");
    words->setHtmlText("<b>Far</b> too many words");
    EXPECT_EQ(words->text(), "Far too many words");
    EXPECT_LE(words->textWidth(), 100);
    words->sizeToText();
    EXPECT_GT(words->width(), 150);
    EXPECT_NEAR(words->height(), 30, 1);
}

}  // namespace
