// The app keeps its registries and services in statics, while tests and tools launch it many times in one process. A
// source file names its statics once, and they are put back to their first values around every launch:
//
//     const restoredAtLaunch statics(transitionManager::theSpeed);
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

namespace app {

class restoredAtLaunch {
public:
    /// A static that cannot be copied, such as an owner's pointer or a handle, is emptied.
    template <typename... Statics>
    explicit restoredAtLaunch(Statics&... statics)
    {
        (remember(statics), ...);
    }

    static void restoreAll();

private:
    template <typename T>
    static void remember(T& field)
    {
        if constexpr (std::is_copy_assignable_v<T>)
            restorers().emplace_back([&field, first = field] { field = first; });
        else
            restorers().emplace_back([&field] { field = T(); });
    }

    static std::vector<std::function<void()>>& restorers();
};

}  // namespace app
