// The bridge to native extensions: functions are called by name, and answers come back as status events.
#pragma once

#include "platform/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct ExtensionStatus {
    std::string code;
    std::string level;
};

/// Dropping the last pointer to it disposes of it.
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;

    virtual void call(const std::string& function, const std::vector<std::string>& arguments) = 0;

    /// Never notified from inside `call`.
    Signal<const ExtensionStatus&> status;
};

class Extensions {
public:
    virtual ~Extensions() = default;

    /// Null when the device has no extension of that id.
    [[nodiscard]] virtual std::shared_ptr<ExtensionContext> createContext(const std::string& id) = 0;
};

}  // namespace platform
