// What the tests of spoilt launches share: the files that a launch leaves, a launch that must reach the menu, and a
// process that dies.
#pragma once

#include "support/AppTest.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace faults {

/// Every file below a folder, by its path relative to it, with its bytes.
using Tree = std::map<std::string, std::string>;
Tree filesBelow(const std::filesystem::path& top);

class LaunchTest : public support::AppTest {
protected:
    /// Launches, answers every alert, and returns whether the menu then takes taps.
    bool reachesMenu();

    /// Runs that in a child process, which is killed at the latest when it returns. Its threads are ended first, as a
    /// child would wait for them in vain.
    static void runUntilKilled(const std::function<void()>& run);
    [[noreturn]] static void die();
};

}  // namespace faults
