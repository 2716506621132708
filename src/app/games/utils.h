// Small operations on labels, comma-separated texts and lists.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace stage {
class MovieClip;
}

namespace app::games {

class utils {
public:
    static bool doesLabelExist(const stage::MovieClip& clip, std::string_view label);
    /// -1 for a label that the clip lacks.
    static int getLabelFrameNumer(const stage::MovieClip& clip, std::string_view label);

    /// Positions count from 1; one that names no item gives the first.
    static std::string getItemFromLst(std::string_view list, double position = 0);
    /// Whether the two comma-separated texts have an item in common.
    static bool compareList(std::string_view first, std::string_view second);

    /// Draws that many items, and at least one, without repetition.
    template <typename Item>
    static std::vector<Item> getItemsRandomFromlist(std::vector<Item> remaining, int count)
    {
        std::vector<Item> drawn;
        for (int wanted = std::max(count, 1); wanted > 0 && !remaining.empty(); --wanted) {
            const auto pick = remaining.begin() + drawIndex(remaining.size());
            drawn.push_back(std::move(*pick));
            remaining.erase(pick);
        }
        return drawn;
    }

    template <typename Item>
    static std::vector<Item> randomiseObjects(const std::vector<Item>& items)
    {
        return getItemsRandomFromlist(items, static_cast<int>(items.size()));
    }

    /// Deals the positions out to the objects, which are given by pointer.
    template <typename Pointer, typename Position>
    static void randomiseObjectPostions(const std::vector<Pointer>& objects, const std::vector<Position>& positions)
    {
        const auto drawn = randomiseObjects(positions);
        for (std::size_t index = 0; index < std::min(objects.size(), drawn.size()); ++index)
            objects[index]->setPosition(drawn[index].x, drawn[index].y);
    }

    /// A type makes its members known by name in the static lists `methodNames` and `propertyNames`.
    template <typename Object>
    static bool methodExists(const Object& /*object*/, std::string_view name)
    {
        if constexpr (requires { Object::methodNames; })
            return holds(Object::methodNames, name);
        return false;
    }

    template <typename Object>
    static bool propertyExists(const Object& /*object*/, std::string_view name)
    {
        if constexpr (requires { Object::propertyNames; })
            return holds(Object::propertyNames, name);
        return false;
    }

private:
    /// Rounds to the nearest index, so the first and the last are half as likely as the others.
    static std::ptrdiff_t drawIndex(std::size_t count);

    template <typename Names>
    static bool holds(const Names& names, std::string_view name)
    {
        return std::find(std::begin(names), std::end(names), name) != std::end(names);
    }
};

}  // namespace app::games
