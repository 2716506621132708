#include "app/velmoran/pinning/Pinning.h"

#include "platform/Device.h"
#include "platform/System.h"

namespace app::velmoran::pinning {

Pinning::Pinning()
    : context(platform::extensions().createContext("velmoran.pinning"))
{
    if (context)
        statusListener = context->status.connect(this, &Pinning::onStatus);
}

void Pinning::checkPinning(std::function<void()> onPinned, std::function<void()> onNotPinned)
{
    if (context && platform::system().facts().isAndroid()) {
        callback1 = std::move(onPinned);
        callback2 = std::move(onNotPinned);
        context->call("isPinned", {});
    } else if (onNotPinned) {
        onNotPinned();
    }
}

void Pinning::dispose()
{
    statusListener.cancel();
    context.reset();
}

void Pinning::onStatus(const platform::ExtensionStatus& status) const
{
    if (status.code != "CHECK_PINNED" || (status.level != "true" && status.level != "false"))
        return;
    // A copy, since the callback may ask again and so replace itself.
    if (const auto callback = status.level == "true" ? callback1 : callback2)
        callback();
}

}  // namespace app::velmoran::pinning
