#include "render/RasterCache.h"

#include "render/Conversions.h"

#include <QPainter>

#include <algorithm>
#include <unordered_set>

namespace render {

namespace {

/// How far a raster made at one scale or rotation may stray from the drawing shown at another, in pixels.
constexpr double unseen = 0.25;
/// The side of the tiles of a drawing too large to be kept whole, such as a backdrop, in pixels. Making a raster takes
/// some 12 bytes a pixel beside the raster itself, so the largest made at once is kept small.
constexpr int tileSide = 256;
constexpr qint64 mostWhole = 2 * tileSide * tileSide;  // pixels

bool isCloseEnough(const stage::Matrix& made, const stage::Matrix& wanted, const stage::Rect& bounds)
{
    const double halfWidth = bounds.width / 2;
    const double halfHeight = bounds.height / 2;
    const double acrossX = std::abs(wanted.a - made.a) * halfWidth + std::abs(wanted.c - made.c) * halfHeight;
    const double acrossY = std::abs(wanted.b - made.b) * halfWidth + std::abs(wanted.d - made.d) * halfHeight;
    return acrossX <= unseen && acrossY <= unseen;
}

/// Rasters are made at a quarter of a pixel from where an item is, so that whole pixels move one to within an eighth
/// of a pixel of where the item is shown, and a drawing that moves needs at most four in each direction.
constexpr double phases = 4;

double phased(double place)
{
    return std::floor(place) + std::round((place - std::floor(place)) * phases) / phases;
}

bool isInPhase(const stage::Matrix& made, const stage::Matrix& wanted)
{
    constexpr double close = 0.5 / phases + 1e-9;
    const auto offBy = [](double shift) { return std::abs(shift - std::round(shift)); };
    return offBy(wanted.tx - made.tx) <= close && offBy(wanted.ty - made.ty) <= close;
}

/// The whole pixels by which a raster made at `made` is moved to show it at `wanted`.
QPoint shiftOf(const stage::Matrix& made, const stage::Matrix& wanted)
{
    return {static_cast<int>(std::lround(wanted.tx - made.tx)), static_cast<int>(std::lround(wanted.ty - made.ty))};
}

/// With a pixel for rounding on each side.
QRect boxOf(const Drawing& drawing, const stage::Matrix& matrix)
{
    return toQt(matrix).mapRect(toQt(drawing.bounds())).toAlignedRect().adjusted(-1, -1, 1, 1);
}

bool isOpaqueThroughout(const QImage& image)
{
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::all_of(pixels, pixels + qsizetype{image.width()} * image.height(),
                       [](QRgb pixel) { return qAlpha(pixel) == 0xff; });
}

}  // namespace

template <typename Test>
void RasterCache::forgetAll(const Test& test)
{
    for (auto list = entries.begin(); list != entries.end();) {
        for (auto entry = list->second.begin(); entry != list->second.end();) {
            if (test(*entry))
                forget(list->second, entry);
            else
                ++entry;
        }
        list = list->second.empty() ? entries.erase(list) : std::next(list);
    }
}

RasterCache::RasterCache(qsizetype budget)
    : budget(budget)
{
}

void RasterCache::noteShown(const DrawList& items, bool wholeScreenChanged)
{
    ++frame;
    std::unordered_map<std::uint64_t, Placement> now;
    std::unordered_set<const Drawing*> shown;
    for (const DrawItem& item : items) {
        const auto* drawing = std::get_if<std::shared_ptr<const Drawing>>(&item.content);
        if (!drawing || !(*drawing)->pixels.isNull())
            continue;
        const Placement placement{drawing->get(), item.matrix};
        const auto before = placed.find(item.id);
        now.emplace(item.id, placement).first->second.resting =
            before != placed.end() && before->second.isLike(placement);
        shown.insert(drawing->get());
    }
    placed = std::move(now);
    if (wholeScreenChanged)
        forgetAll([&](const Entry& entry) { return !shown.contains(entry.key); });
}

std::vector<Raster> RasterCache::find(const DrawItem& item, const std::shared_ptr<const Drawing>& drawing,
                                      const QRect& part)
{
    std::optional<stage::Matrix> made = madeFor(*drawing, item.matrix);
    if (!made) {
        const auto placement = placed.find(item.id);
        if (placement == placed.end() || !placement->second.resting)
            return {};
        made = item.matrix;
        made->tx = phased(made->tx);
        made->ty = phased(made->ty);
    }
    const QPoint shift = shiftOf(*made, item.matrix);
    const QRect box = boxOf(*drawing, *made);
    const QRect wanted = part.translated(-shift) & box;
    if (wanted.isEmpty())
        return {};
    const bool isWhole = qint64{box.width()} * box.height() <= mostWhole;
    const int side = isWhole ? std::max(box.width(), box.height()) : tileSide;
    std::vector<Raster> found;
    for (int top = box.y() + (wanted.y() - box.y()) / side * side; top <= wanted.bottom(); top += side) {
        for (int left = box.x() + (wanted.x() - box.x()) / side * side; left <= wanted.right(); left += side) {
            Entry* const entry = rasterOf(drawing, *made, QRect(left, top, side, side) & box);
            if (entry == nullptr)
                return {};  // no room: painted from its outlines, as a drawing that moves is
            entry->shown = frame;
            found.push_back({entry->image, entry->tile.topLeft() + shift, entry->isOpaque});
        }
    }
    return found;
}

RasterCache::Entry* RasterCache::rasterOf(const std::shared_ptr<const Drawing>& drawing, const stage::Matrix& matrix,
                                          const QRect& tile)
{
    if (const auto list = entries.find(drawing.get()); list != entries.end()) {
        const auto known = std::find_if(list->second.begin(), list->second.end(), [&](const Entry& entry) {
            return entry.tile == tile && entry.matrix == matrix && !entry.drawing.expired();
        });
        if (known != list->second.end())
            return &*known;
    }
    // Room is made before, not after the frame, or a frame that makes many would hold them all beside the old. What
    // the frame shows itself is spared, and a raster that would not fit beside it is not made: a whole screen that
    // comes to rest at once would otherwise be held twice over.
    const qsizetype size = qsizetype{tile.width()} * tile.height() * 4;
    evict(budget - size, frame);
    if (bytes + size > budget)
        return nullptr;
    auto& list = entries[drawing.get()];
    canvas.moveTo(tile);
    canvas.clear();
    drawing->paint(canvas, matrix, tile, 1);
    QImage image = canvas.take();
    const bool isOpaque = isOpaqueThroughout(image);
    Entry& entry = list.emplace_back(Entry{drawing, drawing.get(), matrix, tile, std::move(image), frame, isOpaque});
    bytes += entry.image.sizeInBytes();
    return &entry;
}

void RasterCache::trim()
{
    forgetAll([](const Entry& entry) { return entry.drawing.expired(); });
    evict(budget, frame + 1);
}

void RasterCache::evict(qsizetype limit, unsigned spared)
{
    if (bytes <= limit)
        return;
    std::vector<std::pair<unsigned, const Drawing*>> ages;
    for (const auto& [drawing, list] : entries) {
        for (const Entry& entry : list) {
            if (entry.shown < spared)
                ages.emplace_back(entry.shown, drawing);
        }
    }
    std::sort(ages.begin(), ages.end());
    for (const auto& [shown, drawing] : ages) {
        if (bytes <= limit)
            break;
        auto& list = entries[drawing];
        auto oldest = std::min_element(list.begin(), list.end(),
                                       [](const Entry& one, const Entry& other) { return one.shown < other.shown; });
        forget(list, oldest);
        if (list.empty())
            entries.erase(drawing);
    }
}

std::optional<stage::Matrix> RasterCache::madeFor(const Drawing& drawing, const stage::Matrix& matrix)
{
    const auto list = entries.find(&drawing);
    if (list == entries.end())
        return {};
    for (auto entry = list->second.begin(); entry != list->second.end();) {
        if (entry->drawing.expired())
            forget(list->second, entry);
        else if (isCloseEnough(entry->matrix, matrix, drawing.bounds()) && isInPhase(entry->matrix, matrix))
            return entry->matrix;
        else
            ++entry;
    }
    return {};
}

void RasterCache::forget(std::vector<Entry>& list, std::vector<Entry>::iterator& entry)
{
    bytes -= entry->image.sizeInBytes();
    entry = list.erase(entry);
}

}  // namespace render
