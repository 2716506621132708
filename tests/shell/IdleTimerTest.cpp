// The idle timer: its full time, its pause, and the flag that all of its instances share.
#include "app/mainBase.h"
#include "app/restoredAtLaunch.h"
#include "app/titleTimeout.h"
#include "support/HostTest.h"

namespace support {
namespace {

using app::titleTimeout;

struct Controller final : app::mainBase {
    void calledForWobbetPlayer() override {}
    void developerStartPressed() override {}
    void swfManagerloaded() override {}
    void resetAndClearToMenu() override {}
    void idleTimeoutCalled() override { ++expiries; }
    void reloadForLanguage() override {}

    int expiries = 0;
};

class IdleTimer : public HostTest {
protected:
    IdleTimer() { app::restoredAtLaunch::restoreAll(); }
    ~IdleTimer() override { app::restoredAtLaunch::restoreAll(); }
};

TEST_F(IdleTimer, AResumeGrantsTheFullTimeAndAnExpiryStopsEveryInstanceUntilAReset)
{
    host();
    const auto controller = std::make_shared<Controller>();
    titleTimeout modeTimer(controller.get());
    titleTimeout menuTimer;

    modeTimer.pause(false);  // never started, so it stays off
    host().run(6min);
    EXPECT_FALSE(modeTimer.isRunning);

    modeTimer.startTimer();
    host().run(4min);
    modeTimer.pause();
    host().run(10min);
    EXPECT_TRUE(modeTimer.isRunning);
    modeTimer.pause(false);
    host().run(5min - 1ms);
    EXPECT_EQ(controller->expiries, 0);
    host().run(1ms);
    EXPECT_EQ(controller->expiries, 1);
    EXPECT_TRUE(titleTimeout::timedOut);

    menuTimer.startTimer();
    modeTimer.startTimer();
    EXPECT_FALSE(menuTimer.isRunning || modeTimer.isRunning);
    menuTimer.resetAndStartTimer();
    EXPECT_TRUE(menuTimer.isRunning);
    host().run(5min);
    EXPECT_TRUE(titleTimeout::timedOut);
    EXPECT_FALSE(menuTimer.isRunning);
    EXPECT_EQ(controller->expiries, 1);  // the menu's timer has no controller
}

TEST_F(IdleTimer, StartingARunningTimerGrantsTheFullTimeAgainAndExpiresOnce)
{
    host();
    const auto controller = std::make_shared<Controller>();
    titleTimeout timer(controller.get());

    timer.startTimer();
    host().run(4min);
    timer.startTimer();
    host().run(5min - 1ms);
    EXPECT_EQ(controller->expiries, 0);
    host().run(1ms);
    EXPECT_EQ(controller->expiries, 1);
    host().run(10min);
    EXPECT_EQ(controller->expiries, 1);
}

}  // namespace
}  // namespace support
