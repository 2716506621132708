#include "online/OnlineTest.h"

#include "app/CustomEvent.h"
#include "app/games/utils.h"

#include <array>

namespace online {
namespace {

using app::games::utils;
using Utils = OfflineTest;

TEST_F(Utils, DrawsWithoutRepetitionAndFavoursTheMiddle)
{
    startBare();
    const std::vector items{0, 1, 2};
    EXPECT_THAT(utils::randomiseObjects(std::vector<int>()), testing::IsEmpty());
    EXPECT_THAT(utils::getItemsRandomFromlist(items, 9), testing::UnorderedElementsAreArray(items));
    EXPECT_EQ(utils::getItemsRandomFromlist(items, 0).size(), 1U);

    std::array<int, 3> drawnFirst{};
    for (int draw = 0; draw < 2000; ++draw)
        ++drawnFirst.at(utils::randomiseObjects(items).front());
    EXPECT_NEAR(drawnFirst[0], 500, 100);
    EXPECT_NEAR(drawnFirst[1], 1000, 100);

    const std::vector clips{std::make_shared<stage::MovieClip>(), std::make_shared<stage::MovieClip>()};
    utils::randomiseObjectPostions(clips, std::vector<stage::Point>{{1, 10}, {2, 20}, {3, 30}});
    EXPECT_NE(clips[0]->x(), clips[1]->x());
    EXPECT_EQ(clips[1]->y(), clips[1]->x() * 10);
}

struct Described {
    static constexpr std::array methodNames{"play"};
};

TEST(UtilsLookUps, FindItemsAndMembers)
{
    for (const auto& [position, item] : {std::pair(2.0, "b"), {3, "c"}, {0, "a"}, {4, "a"}, {-1, "a"}})
        EXPECT_EQ(utils::getItemFromLst("a,b,c", position), item) << position;
    EXPECT_TRUE(utils::compareList("a,b", "c,b"));
    EXPECT_FALSE(utils::compareList("a,b", "ab,c"));
    EXPECT_TRUE(utils::methodExists(Described(), "play"));
    EXPECT_FALSE(utils::methodExists(Described(), "stop") || utils::propertyExists(Described(), "play"));
}

TEST(CustomEvent, KeepsItsNumberWhenCloned)
{
    const auto clone = app::CustomEvent("finished", 6).clone();
    EXPECT_EQ(dynamic_cast<app::CustomEvent&>(*clone).param(), 6);
    EXPECT_TRUE(clone->bubbles);
}

}  // namespace
}  // namespace online
