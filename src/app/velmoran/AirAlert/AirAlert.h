// The device's own alert dialog, with one or two buttons.
#pragma once

#include "app/velmoran/singleton.h"
#include "platform/Extensions.h"

#include <functional>
#include <optional>
#include <string>

namespace app::velmoran::AirAlert {

class AirAlert final : public singleton<AirAlert> {
public:
    static constexpr const char* EXTENSION_ID = "velmoran.AirAlert";

    /// Throws when the device lacks the extension.
    AirAlert();

    static bool isSupported();

    /// Where alerts are not supported, `callback1` is called at once.
    void showAlert(const std::string& title, const std::string& message, const std::string& button1 = "OK",
                   std::function<void()> callback1 = {}, const std::optional<std::string>& button2 = {},
                   std::function<void()> callback2 = {});
    void hideAlert();

private:
    void onStatus(const platform::ExtensionStatus& status);

    std::shared_ptr<platform::ExtensionContext> _context;
    platform::Handle statusListener;
    std::function<void()> _callback1;
    std::function<void()> _callback2;
};

}  // namespace app::velmoran::AirAlert
