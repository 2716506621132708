#include "app/velmoran/progressindicator/progressindicator.h"

#include "app/restoredAtLaunch.h"
#include "platform/Device.h"
#include "platform/Extensions.h"
#include "platform/System.h"

#include <stdexcept>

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
    if (!context)
        throw std::runtime_error("Failed to initialise extension context");
    context->call(function, {});
}

}  // namespace app::velmoran::progressindicator
