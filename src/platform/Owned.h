// Who keeps a controller alive. Controllers tear themselves down from inside their own callbacks, so `destroy()` is
// only their logical end: the memory goes when the current event has returned.
#pragma once

#include <memory>
#include <utility>

namespace platform {

/// Hands an object to the event loop, which frees it when the current event has returned.
void freeLater(void* object, void (*free)(void*));

struct FreeLater {
    void* object = nullptr;
    void (*free)(void*) = nullptr;

    void operator()(const void* /*owned*/) const { freeLater(object, free); }
};

/// The owner's pointer. T may be incomplete where this is declared or reset.
template <typename T>
using Owned = std::unique_ptr<T, FreeLater>;

template <typename T, typename... Args>
Owned<T> makeOwned(Args&&... args)
{
    auto* object = new T(std::forward<Args>(args)...);
    return Owned<T>(object, FreeLater{object, [](void* memory) { delete static_cast<T*>(memory); }});
}

/// Clears the owner's field and then calls `destroy` of what it held, if anything.
template <typename T, typename... Args>
void destroyAndDrop(Owned<T>& owned, Args&&... args)
{
    if (const Owned<T> leaving = std::move(owned))
        leaving->destroy(std::forward<Args>(args)...);
}

}  // namespace platform
