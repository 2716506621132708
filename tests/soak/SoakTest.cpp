// A short soak, one seed to a test so that they run side by side; and proof that its checks can fail.
#include "soak/harness/Soak.h"

#include "platform/Device.h"
#include "soak/harness/Rescue.h"
#include "stage/Bitmap.h"
#include "support/HostTest.h"

#include <iostream>

namespace soak {

/// Gives the tests their names.
void PrintTo(Switches switches, std::ostream* out)
{
    *out << nameOf(switches);
}

}  // namespace soak

namespace {

using soak::Switches;
using testing::HasSubstr;

constexpr int shardInputs = 2500;
constexpr unsigned shardCount = 8;

class Shard : public testing::TestWithParam<std::tuple<Switches, unsigned>> {};

TEST_P(Shard, IsClean)
{
    const auto [switches, seed] = GetParam();
    soak::Soak soak(switches, seed);
    // Beforehand, since a crash leaves no chance to say it.
    std::cout << soak.description() << "\nTo replay it: build/check/wobbet-soak " << soak::nameOf(switches) << ' '
              << seed << ' ' << shardInputs << std::endl;
    const auto fault = soak.play(shardInputs);
    ASSERT_FALSE(fault) << fault->message;

    const auto wasSeen = testing::Pair(testing::_, testing::Gt(0));
    EXPECT_GT(soak.reach().counts.at("screens").at("menu"), 0);
    EXPECT_THAT(soak.reach().counts.at("entries"), testing::Contains(wasSeen).Times(testing::Ge(4)));
}

INSTANTIATE_TEST_SUITE_P(Soak, Shard,
                         testing::Combine(testing::Values(Switches::defaults, Switches::all),
                                          testing::Range(1U, 1 + shardCount)));

TEST(Soak, ASeedRepeatsItsRunThoughTheServersAreReal)
{
    const auto outcome = [] {
        soak::Soak soak(Switches::all, 1);
        EXPECT_FALSE(soak.play(600));
        return std::pair(soak.reach().counts, platform::now());
    };
    EXPECT_EQ(outcome(), outcome());
}

TEST(Soak, NoticesAnErrorAndWhatOpensWithoutAGate)
{
    const std::map<std::string, std::function<void()>> faults{
        {"logged: oops", [] { platform::logError("oops"); }},
        {"market://app opened without", [] { platform::system().openUrl("market://app"); }},
        {"https://a.example opened without", [] { platform::webViews().create()->loadUrl("https://a.example"); }},
    };
    for (const auto& fault : faults) {
        soak::Soak soak(Switches::defaults, 1);
        soak.app().host().perform(fault.second);
        EXPECT_THAT(soak.play(1).value_or(platform::Failure()).message, HasSubstr(fault.first));
    }
}

TEST(Soak, TheRescueFailsWhenSomethingBlocksTheScreen)
{
    soak::Soak soak(Switches::defaults, 1);
    ASSERT_TRUE(soak::rescue(soak.app(), 2));

    auto& stage = soak.app().host().stage();
    const auto blocker = std::make_shared<stage::MovieClip>();
    blocker->addChild(
        std::make_shared<stage::Bitmap>(std::make_shared<platform::Image>(stage.stageWidth(), stage.stageHeight())));
    stage.addChild(blocker);
    EXPECT_FALSE(soak::rescue(soak.app(), 2));
}

}  // namespace
