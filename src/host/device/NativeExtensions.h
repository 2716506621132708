// The native sides of the three extensions: the pinning query, the alert and the activity spinner.
#pragma once

#include "host/device/NativeUi.h"
#include "platform/Extensions.h"

namespace host {

class NativeExtensions final : public platform::Extensions {
public:
    explicit NativeExtensions(NativeUi& ui);

    [[nodiscard]] std::shared_ptr<platform::ExtensionContext> createContext(const std::string& id) override;

private:
    NativeUi& ui;
};

}  // namespace host
