#include "app/velmoran/progressindicator/progressindicator.h"

#include "app/restoredAtLaunch.h"
#include "platform/Device.h"
#include "platform/Extensions.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace app::velmoran::progressindicator {

namespace {

std::shared_ptr<platform::ExtensionContext> context;
const restoredAtLaunch statics(context);

}  // namespace

void progressindicator::call(const char* function)
{
    const auto& facts = platform::system().facts();
    if (!facts.isIos() && !facts.isAndroid())
        return;
    if (!context)
        context = platform::extensions().createContext("velmoran.progressindicator");
    // A spinner that the device cannot show is no reason to stop the app.
    if (!context) {
        platform::logError("Failed to initialise extension context");
        return;
    }
    context->call(function, {});
}

}  // namespace app::velmoran::progressindicator
