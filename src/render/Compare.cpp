#include "render/DrawList.h"

#include <unordered_map>

namespace render {

namespace {

qint64 sizeOf(const QRect& rect)
{
    return qint64{rect.width()} * rect.height();
}

/// Whether painting the box round both costs less than painting each by itself.
bool isCloseFit(const QRect& one, const QRect& other)
{
    constexpr int mostWaste = 8000;  // pixels
    return sizeOf(one | other) - (sizeOf(one) + sizeOf(other) - sizeOf(one & other)) < mostWaste;
}

/// What is to be painted anew, as a few rectangles.
class Damage {
public:
    void add(QRect rect)
    {
        for (std::size_t index = 0; index < rects.size();) {
            if (isCloseFit(rects[index], rect) || rects.size() >= mostRects) {
                rect |= rects[index];
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(index));
                index = 0;
            } else {
                ++index;
            }
        }
        rects.push_back(rect);
    }

    [[nodiscard]] QRegion region() const
    {
        QRegion all;
        for (const QRect& rect : rects)
            all += rect;
        return all;
    }

private:
    static constexpr std::size_t mostRects = 24;
    std::vector<QRect> rects;
};

}  // namespace

QRegion compare(const DrawList& previous, const DrawList& next)
{
    std::unordered_map<std::uint64_t, const DrawItem*> unmatched;
    for (const auto& item : previous)
        unmatched[item.id] = &item;

    Damage damage;
    const DrawItem* highest = previous.data();  // an item that used to lie below this one has changed places
    for (const auto& item : next) {
        const auto match = unmatched.extract(item.id);
        if (!match) {
            damage.add(item.area);
            continue;
        }
        const DrawItem* before = match.mapped();
        if (item != *before || before < highest) {
            damage.add(item.area);
            damage.add(before->area);
        }
        highest = std::max(highest, before);
    }
    for (const auto& gone : unmatched)
        damage.add(gone.second->area);
    return damage.region();
}

}  // namespace render
