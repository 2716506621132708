#include "app/velmoran/AirAlert/AirAlert.h"

#include "platform/Device.h"
#include "platform/System.h"

#include <utility>

namespace app::velmoran::AirAlert {

AirAlert::AirAlert()
    : _context(platform::extensions().createContext(EXTENSION_ID))
{
    if (!_context) {
        throw std::runtime_error(
            "ERROR - Extension context is null. Please check if extension.xml is setup correctly.");
    }
    statusListener = _context->status.connect(this, &AirAlert::onStatus);
}

bool AirAlert::isSupported()
{
    const auto& facts = platform::system().facts();
    return facts.isIos() || facts.isAndroid();
}

void AirAlert::showAlert(const std::string& title, const std::string& message, const std::string& button1,
                         std::function<void()> callback1, const std::optional<std::string>& button2,
                         std::function<void()> callback2)
{
    if (!isSupported()) {
        if (callback1)
            callback1();
        return;
    }
    _callback1 = std::move(callback1);
    _callback2 = std::move(callback2);
    std::vector arguments{title, message, button1};
    if (button2)
        arguments.push_back(*button2);
    _context->call("AirAlertShowAlert", arguments);
}

void AirAlert::hideAlert()
{
    if (isSupported())
        _context->call("AirAlertHideAlert", {});
}

void AirAlert::onStatus(const platform::ExtensionStatus& status)
{
    if (status.code != "CLICK")
        return;
    const auto first = std::exchange(_callback1, nullptr);
    const auto second = std::exchange(_callback2, nullptr);
    if (status.level == "0" && first)
        first();
    else if (status.level == "1" && second)
        second();
}

}  // namespace app::velmoran::AirAlert
