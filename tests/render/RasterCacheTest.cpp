// What the renderer keeps of its drawings between frames, and when it lets go of it.
#include "render/RasterCache.h"
#include "render/Compositor.h"
#include "support/HostTest.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using render::Drawing;
using render::DrawItem;
using render::DrawList;
using render::RasterCache;

/// A disc of 40 pixels across, and a ring round it.
std::shared_ptr<const Drawing> disc()
{
    QPainterPath circle;
    circle.addEllipse(QPointF(20, 20), 20, 20);
    return std::make_shared<Drawing>(
        std::vector<render::Stroke>{{circle, QBrush(Qt::red), QPen(Qt::blue, 3), QTransform(), 1}});
}

DrawItem itemOf(std::uint64_t id, const std::shared_ptr<const Drawing>& drawing, const stage::Matrix& matrix)
{
    return {.id = id, .content = drawing, .matrix = matrix, .area = QRect(-1000, -1000, 3000, 3000)};
}

/// Discs of their own, numbered from 0, shown five times their size: some 190 KB each as rasters.
DrawList bigDiscs(std::uint64_t count)
{
    DrawList items;
    for (std::uint64_t index = 0; index < count; ++index)
        items.push_back(itemOf(index, disc(), {.a = 5, .d = 5}));
    return items;
}

class Rasters : public support::HostTest {
protected:
    /// Notes the items as a frame, and gives what the cache has for each.
    std::vector<std::optional<render::Raster>> show(const DrawList& items, bool wholeScreen = false)
    {
        cache.noteShown(items, wholeScreen);
        std::vector<std::optional<render::Raster>> found;
        for (const auto& item : items) {
            const auto pieces = piecesOf(item);
            EXPECT_LE(pieces.size(), 1U) << "a small drawing is kept whole";
            found.push_back(pieces.empty() ? std::nullopt : std::optional(pieces.front()));
        }
        cache.trim();
        return found;
    }

    std::vector<render::Raster> piecesOf(const DrawItem& item)
    {
        return cache.find(item, std::get<0>(item.content), item.area);
    }

    RasterCache cache{qsizetype{64} << 20};
};

TEST_F(Rasters, AreMadeOnceADrawingHoldsItsScaleAndAreMovedByWholePixels)
{
    const auto drawing = disc();
    const stage::Matrix placed{.a = 2, .d = 2, .tx = 100.25, .ty = 50};
    EXPECT_FALSE(show({itemOf(1, drawing, placed)})[0]) << "a drawing seen for the first time";
    const auto made = show({itemOf(1, drawing, placed)})[0];
    ASSERT_TRUE(made);
    // Its ring, 86 pixels across at this scale, and a pixel for rounding on either side.
    EXPECT_NEAR(made->image.width(), 89, 1);
    EXPECT_NEAR(made->image.height(), 88, 1);

    struct Change {
        const char* what;
        stage::Matrix matrix;
        bool shownAsItChanges;  // from a raster, or else from its outlines
        bool sameRaster;
        QPoint shift;
    };
    const Change changes[] = {
        {"moved by whole pixels", {.a = 2, .d = 2, .tx = 111.25, .ty = 40}, true, true, {11, -10}},
        {"moved by a tenth more", {.a = 2, .d = 2, .tx = 111.35, .ty = 40}, true, true, {11, -10}},
        {"moved by half a pixel more", {.a = 2, .d = 2, .tx = 110.75, .ty = 40}, false, false, {}},
        {"grown by less than can be seen", {.a = 2.005, .d = 2, .tx = 100.25, .ty = 50}, true, true, {}},
        {"grown", {.a = 2.1, .d = 2.1, .tx = 100.25, .ty = 50}, false, false, {}},
        {"turned", {.a = 1.99, .b = 0.2, .c = -0.2, .d = 1.99, .tx = 100.25, .ty = 50}, false, false, {}},
    };
    for (const Change& change : changes) {
        show({itemOf(1, drawing, placed)});
        const auto changing = show({itemOf(1, drawing, change.matrix)})[0];
        EXPECT_EQ(changing.has_value(), change.shownAsItChanges) << change.what;
        const auto after = show({itemOf(1, drawing, change.matrix)})[0];
        ASSERT_TRUE(after) << change.what;
        EXPECT_EQ(after->image.cacheKey() == made->image.cacheKey(), change.sameRaster) << change.what;
        if (change.sameRaster) {
            EXPECT_EQ(after->corner - made->corner, change.shift) << change.what;
        }
    }
}

TEST_F(Rasters, AreNotMadeWhileADrawingGrowsButAreUsedWhereTheyFit)
{
    const auto drawing = disc();
    const auto at = [&](double scale) { return itemOf(1, drawing, {.a = scale, .d = scale}); };
    for (const double scale : {1.0, 1.2, 1.4, 1.6})
        EXPECT_FALSE(show({at(scale)})[0]) << scale;
    EXPECT_TRUE(show({at(1.6)})[0]);
    show({at(1.8)});
    EXPECT_TRUE(show({at(1.6)})[0]) << "the raster at 1.6 is there still";
}

TEST_F(Rasters, TheLeastRecentlyShownGoFirstOnceTheyTakeMoreThanTheBudget)
{
    constexpr qsizetype budget = qsizetype{800} << 10;
    cache = RasterCache(budget);
    const DrawList discs = bigDiscs(5);
    const auto showTwice = [&](std::uint64_t index) {
        show({discs[index]});
        show({discs[index]});
    };
    for (std::uint64_t index = 0; index < 4; ++index)
        showTwice(index);
    show({discs[0]});
    showTwice(4);
    EXPECT_LE(cache.size(), budget);
    EXPECT_GT(cache.size(), budget / 2);
    EXPECT_TRUE(show({discs[0]})[0]);
    EXPECT_FALSE(show({discs[1]})[0]) << "shown least recently, and gone";
    EXPECT_TRUE(show({discs[2]})[0]);
}

TEST_F(Rasters, StayWithinTheBudgetWhileAFrameMakesMany)
{
    constexpr qsizetype budget = qsizetype{800} << 10;
    cache = RasterCache(budget);
    const DrawList discs = bigDiscs(8);
    const DrawList before(discs.begin(), discs.begin() + 4);
    const DrawList after(discs.begin() + 4, discs.end());
    show(before);
    show(before);
    cache.noteShown(after, false);
    cache.noteShown(after, false);
    for (const DrawItem& item : after) {
        EXPECT_EQ(piecesOf(item).size(), 1U);
        EXPECT_LE(cache.size(), budget) << "with drawing " << item.id;
    }
}

TEST_F(Rasters, AreNotMadeBeyondTheBudgetWhenAFrameShowsMoreThanItHolds)
{
    constexpr qsizetype budget = qsizetype{500} << 10;
    cache = RasterCache(budget);
    const DrawList items = bigDiscs(4);
    cache.noteShown(items, false);
    cache.noteShown(items, false);
    std::vector<std::size_t> pieces;
    for (const DrawItem& item : items)
        pieces.push_back(piecesOf(item).size());
    EXPECT_EQ(pieces, (std::vector<std::size_t>{1, 1, 0, 0})) << "the rest are painted from their outlines";
    EXPECT_LE(cache.size(), budget);
}

TEST_F(Rasters, OfALargeDrawingAreTheTilesThatArePainted)
{
    cache = RasterCache(qsizetype{8} << 20);
    const auto drawing = disc();
    const DrawItem item = itemOf(1, drawing, {.a = 40, .d = 40, .tx = -100, .ty = -100});  // 12 MB whole
    cache.noteShown({item}, false);
    cache.noteShown({item}, false);
    const auto pieces = cache.find(item, drawing, QRect(200, 100, 100, 100));
    ASSERT_EQ(pieces.size(), 1U);
    const QRect tile(pieces[0].corner, pieces[0].image.size());
    EXPECT_TRUE(tile.contains(QRect(200, 100, 100, 100)));
    EXPECT_EQ(tile.size(), QSize(256, 256));
    EXPECT_EQ(cache.size(), 256 * 256 * 4);

    const auto across = cache.find(item, drawing, QRect(200, 100, 400, 10));
    EXPECT_EQ(across.size(), 2U);
    EXPECT_EQ(across[0].image.cacheKey(), pieces[0].image.cacheKey());
}

TEST_F(Rasters, AWholeNewScreenLetsGoOfWhatItDoesNotShowAndSoDoesADrawingThatIsGone)
{
    auto kept = disc();
    auto left = disc();
    for (int frame = 0; frame < 2; ++frame)
        show({itemOf(1, kept, {}), itemOf(2, left, {})});
    const qsizetype each = cache.size() / 2;
    ASSERT_GT(each, 0);
    show({itemOf(1, kept, {})}, true);
    EXPECT_EQ(cache.size(), each);

    kept.reset();
    show({itemOf(2, left, {})});
    show({itemOf(2, left, {})});
    EXPECT_EQ(cache.size(), each) << "only the raster of the drawing that is still there";
}

}  // namespace

/// A raster that is opaque throughout is copied in rather than blended: to the pixel, and unless it fades.
TEST_F(Rasters, OpaqueTilesOfADrawingLandWhereTheyBelongAndTakeItsOpacity)
{
    QPainterPath square;
    square.addRect(0, 0, 1000, 1000);
    QPainterPath bar;
    bar.addRect(650, 0, 2, 1000);
    const auto drawing = std::make_shared<Drawing>(std::vector<render::Stroke>{
        {square, QBrush(Qt::red), Qt::NoPen, QTransform(), 1}, {bar, QBrush(Qt::green), Qt::NoPen, QTransform(), 1}});
    DrawItem item = itemOf(1, drawing, {});  // in tiles, of which those inside the square are opaque
    const DrawItem below{
        .id = 2, .content = render::Fill{QRectF(0, 0, 1000, 1000), qRgb(0, 0, 255)}, .area = QRect(0, 0, 1000, 1000)};
    const QRect area(600, 600, 100, 100);
    for (const double opacity : {1.0, 0.5}) {
        item.opacity = opacity;
        const DrawList items{below, item};
        cache.noteShown(items, false);
        cache.noteShown(items, false);
        QImage fromRasters(1000, 1000, QImage::Format_RGB32);
        QImage fromOutlines(1000, 1000, QImage::Format_RGB32);
        render::Compositor compositor;
        QPainter painter(&fromRasters);
        compositor.paint(painter, items, area, &cache);
        ASSERT_GT(cache.size(), 0) << "painted from a raster";
        QPainter outlines(&fromOutlines);
        compositor.paint(outlines, items, area);
        const QColor red = fromOutlines.pixelColor(area.topLeft());
        EXPECT_NEAR(red.red(), 255 * opacity, 1) << opacity;
        EXPECT_NEAR(red.blue(), 255 * (1 - opacity), 1) << opacity;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb shown = fromRasters.pixel(x, y);
                const QRgb wanted = fromOutlines.pixel(x, y);
                ASSERT_LE(std::max({std::abs(qRed(shown) - qRed(wanted)), std::abs(qGreen(shown) - qGreen(wanted)),
                                    std::abs(qBlue(shown) - qBlue(wanted))}),
                          1)
                    << x << ", " << y << " at " << opacity;
            }
        }
    }
}
