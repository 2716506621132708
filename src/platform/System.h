// Facts about the device, and the few things that only its operating system can do.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DeviceFacts {
    std::string os;
    std::string manufacturer;
    std::vector<std::string> languages;  // preferred first, as tags such as "en-GB"; never empty
    std::string locale;                  // the default locale, such as "en-US"
    int screenWidth = 0;                 // pixels
    int screenHeight = 0;                // pixels
    int screenDpi = 0;
    std::string appVersion;

    [[nodiscard]] bool isAndroid() const { return manufacturer.find("Android") != std::string::npos; }
    [[nodiscard]] bool isIos() const { return manufacturer.find("iOS") != std::string::npos; }
};

class System {
public:
    virtual ~System() = default;

    [[nodiscard]] virtual const DeviceFacts& facts() const = 0;

    /// The text of "/system/build.prop", where there is one.
    [[nodiscard]] virtual std::optional<std::string> buildProperties() const = 0;

    /// Hands the address to another program.
    virtual void openUrl(const std::string& url) = 0;

    /// Ends the app once the current event has returned; `exiting` is raised first.
    virtual void quit() = 0;

    /// Uniform in [0, 1). Not for secrets: a host may seed it so that a run can be repeated.
    virtual double random() = 0;
    virtual std::string secureRandomBytes(std::size_t count) = 0;

    /// The 16 bytes of the digest.
    [[nodiscard]] virtual std::string md5(std::string_view bytes) const = 0;
};

}  // namespace platform
