#include "app/swrve/deviceProperties.h"

#include "platform/Device.h"
#include "platform/Json.h"
#include "platform/System.h"
#include "platform/Text.h"

namespace app::swrve {

namespace {

using platform::Json;

constexpr std::size_t REGION_START = 3;  // in a locale name such as "en-US"
constexpr std::size_t REGION_LENGTH = 2;
constexpr std::size_t IOS_VERSION_WORD = 2;  // in an OS text such as "iPhone OS 9.3 iPad4,1"

void addAndroidProperties(Json& properties, const std::string& buildProp)
{
    const auto lines = platform::split(buildProp, "\n");
    const auto add = [&](const char* name, std::initializer_list<std::string> keys) {
        std::string values;
        for (const auto& key : keys) {
            const auto line = std::find_if(lines.begin(), lines.end(),
                                           [&key](const std::string& text) { return text.starts_with(key + '='); });
            if (line != lines.end())
                values.append(values.empty() ? "" : " ").append(platform::trimmed(line->substr(key.size() + 1)));
        }
        if (!values.empty())
            properties[name] = values;
    };
    add("swrve.os", {"net.bt.name"});
    add("swrve.os_version", {"net.bt.name", "ro.build.version.release"});
    add("swrve.device_name", {"ro.product.brand", "ro.product.model"});
}

void addIosProperties(Json& properties, const std::string& os)
{
    const auto words = platform::split(os, " ");
    properties["swrve.os"] = "iPhone OS";
    if (words.size() > IOS_VERSION_WORD)
        properties["swrve.os_version"] = words[IOS_VERSION_WORD];
    properties["swrve.device_name"] = words.back();
}

}  // namespace

Json deviceProperties()
{
    const auto& facts = platform::system().facts();
    const auto region = facts.locale.substr(std::min(REGION_START, facts.locale.size()), REGION_LENGTH);
    Json properties{
        {"swrve.language", facts.languages.front()},
        {"swrve.service_dpi", facts.screenDpi},
        {"swrve.device_width", facts.screenWidth},
        {"swrve.device_height", facts.screenHeight},
        {"swrve.device_region", platform::lowerCased(region)},
        {"app_version", facts.appVersion},
    };
    if (facts.isAndroid())
        addAndroidProperties(properties, platform::system().buildProperties().value_or(""));
    else if (facts.isIos())
        addIosProperties(properties, facts.os);
    return properties;
}

}  // namespace app::swrve
