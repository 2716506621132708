#include "platform/EventLoop.h"
#include "platform/Owned.h"
#include "platform/Watched.h"
#include "support/HostTest.h"

namespace {

using namespace platform;
using namespace std::chrono_literals;
using Loop = support::HostTest;

TEST_F(Loop, TimersRunInOrderAndEndWithTheirHandles)
{
    host();
    std::string calls;
    const Timer late = after(20ms, [&] { calls += 'c'; });
    const Timer first = after(10ms, [&] { calls += 'a'; });
    after(10ms, [&] { calls += 'b'; }).detach();
    Timer replaced = after(5ms, [&] { calls += 'x'; });
    replaced = after(30ms, [&] { calls += 'd'; });
    Timer repeating = every(40ms, [&] {
        calls += 'r';
        if (calls.ends_with("rrr"))
            repeating = {};
    });

    host().run(9ms);
    EXPECT_EQ(calls, "");
    EXPECT_TRUE(first);
    host().run(1s);
    EXPECT_EQ(calls, "abcdrrr");
    EXPECT_FALSE(first);
}

TEST_F(Loop, BackgroundWorkAnswersLaterUnlessCancelled)
{
    host();
    std::vector<int> answers;
    const auto collect = [&](int answer) { answers.push_back(answer); };
    const Handle kept = inBackground([] { return 1; }, collect);
    inBackground([] { return 2; }, collect).cancel();
    EXPECT_TRUE(answers.empty());
    host().run(0ms);
    EXPECT_EQ(answers, std::vector{1});
}

TEST_F(Loop, AnOwnedObjectOutlivesTheEventThatDropsIt)
{
    struct Controller : Watchable {
        void destroy() { ++destroyed; }
        int destroyed = 0;
    };
    auto owned = makeOwned<Controller>();
    const Watched<Controller> watched = owned.get();
    host().perform([&] {
        destroyAndDrop(owned);
        destroyAndDrop(owned);
        ASSERT_TRUE(watched);
        EXPECT_EQ(watched->destroyed, 1);
    });
    EXPECT_FALSE(watched);
}

TEST(Signal, AMethodIsConnectedOnceAndAnyOfItsHandlesCanEndIt)
{
    struct Counter {
        void count() { ++calls; }
        int calls = 0;
    } counter;
    Signal<int> signal;
    Handle one = signal.connect(&counter, &Counter::count);
    one = signal.connect(&counter, &Counter::count);
    Handle other = signal.connect(&counter, &Counter::count);
    signal.notify(0);
    EXPECT_EQ(counter.calls, 1);

    other.cancel();
    signal.notify(0);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_FALSE(one);
}

TEST(Signal, AListenerAddedDuringADispatchWaitsForTheNext)
{
    Signal<> signal;
    int calls = 0;
    Handle added;
    const Handle adder = signal.connectWithTicket([&](Ticket& own) {
        own.cancel();
        added = signal.connect([&] { ++calls; });
    });
    signal.notify();
    EXPECT_EQ(calls, 0);
    signal.notify();
    EXPECT_EQ(calls, 1);
}

}  // namespace
