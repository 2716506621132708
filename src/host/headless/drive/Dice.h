// Seeded choices that come out the same with every standard library, which its distributions do not.
#pragma once

#include <random>

namespace host {

class Dice {
public:
    explicit Dice(unsigned seed)
        : generator(seed)
    {
    }

    int below(std::size_t count) { return static_cast<int>(generator() % count); }
    bool oneIn(std::size_t count) { return below(count) == 0; }

    /// For another generator, whose draws are then independent of this one's.
    unsigned seed() { return static_cast<unsigned>(generator()); }

    template <typename List>
    const auto& pick(const List& list)
    {
        return list.at(below(list.size()));
    }

    /// Picks an item with a chance in proportion to what `shareOf` gives for it.
    template <typename List, typename Share>
    const auto& pickByShare(const List& list, Share shareOf)
    {
        std::size_t total = 0;
        for (const auto& item : list)
            total += shareOf(item);
        auto item = list.begin();
        for (int draw = below(total); (draw -= shareOf(*item)) >= 0;)
            ++item;
        return *item;
    }

private:
    std::mt19937 generator;
};

}  // namespace host
