// The operating system of a desktop.
#pragma once

#include "host/device/SystemBase.h"

namespace host {

class DesktopSystem final : public SystemBase {
public:
    explicit DesktopSystem(platform::DeviceFacts facts);

    [[nodiscard]] std::optional<std::string> buildProperties() const override;
    void openUrl(const std::string& url) override;

    /// Raises `exiting` once, and makes Qt's event loop return.
    void quit() override;

private:
    bool quitting = false;
};

}  // namespace host
