// Asks the device whether the screen is pinned to this app.
#pragma once

#include "app/velmoran/singleton.h"
#include "platform/Extensions.h"

#include <functional>

namespace app::velmoran::pinning {

class Pinning final : public singleton<Pinning> {
public:
    Pinning();

    /// The answer comes later. Where there is no pinning to ask about, `onNotPinned` is called at once.
    void checkPinning(std::function<void()> onPinned = {}, std::function<void()> onNotPinned = {});
    void dispose();

private:
    void onStatus(const platform::ExtensionStatus& status) const;

    std::shared_ptr<platform::ExtensionContext> context;
    platform::Handle statusListener;
    std::function<void()> callback1;
    std::function<void()> callback2;
};

}  // namespace app::velmoran::pinning
