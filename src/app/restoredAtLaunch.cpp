/*
 * Runs the restorers in the order of registration; their list is a function-local static, so it
 * exists whenever another source file registers during static initialisation.
 */
#include "app/restoredAtLaunch.h"

namespace app {

std::vector<std::function<void()>>& restoredAtLaunch::restorers()
{
    static std::vector<std::function<void()>> all;
    return all;
}

void restoredAtLaunch::restoreAll()
{
    for (const auto& restore : restorers())
        restore();
}

}  // namespace app
