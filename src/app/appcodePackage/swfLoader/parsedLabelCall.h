// One call that a frame label of an interface movie makes, such as custom:playMC("open",door).
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace app::appcodePackage::swfLoader {

/// None, a number or a text.
using labelArgument = std::variant<std::monostate, double, std::string>;
inline constexpr std::monostate noArgument;

struct parsedLabelCall {
    std::string functionStr;
    std::vector<labelArgument> parametersStr;
    std::string typeStr;  // "flash" reaches the loader, "custom" the owner

    bool operator==(const parsedLabelCall&) const = default;
};

}  // namespace app::appcodePackage::swfLoader
