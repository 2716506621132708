// The fixture for tests that play a mode of the whole app, with no update check on the way.
#pragma once

#include "support/AppTest.h"

namespace support {

class ModeTest : public AppTest {
protected:
    ModeTest();

    /// Before the launch: a British device whose pack is installed, which plays the "qe" group.
    void useBritishEnglish();

    /// Taps that mode's button, counted from 1, and waits until its first scene and the home button take taps.
    void enterMode(int number);
    /// Presses the back key twice, and waits for the menu.
    void leaveMode();

    [[nodiscard]] stage::Point middle() const { return {setup.width / 2.0, setup.height / 2.0}; }
    [[nodiscard]] static bool curtainIsUp();
};

}  // namespace support
