#include "app/appcodePackage/swfLoader/labelOperations.h"

#include "platform/Log.h"
#include "platform/Text.h"

#include <cmath>

namespace app::appcodePackage::swfLoader {

void labelOperations::call(const std::string& name, std::vector<labelArgument> arguments) const
{
    const auto found = table.find(name);
    if (found == table.end()) {
        platform::logError("A label calls the unknown operation \"" + name + '"');
        return;
    }
    const Operation& operation = found->second;
    const auto missing = static_cast<std::ptrdiff_t>(operation.parameterCount) - std::ssize(arguments);
    const bool countFits = missing >= 0 && missing <= std::ssize(operation.defaults);
    if (countFits)
        arguments.insert(arguments.end(), operation.defaults.end() - missing, operation.defaults.end());
    if (!countFits || !operation.run(arguments))
        platform::logError("A label calls \"" + name + "\" with arguments that it cannot use");
}

bool labelOperations::convert(const labelArgument& argument, bool& flag)
{
    // The grammar has no flags: "true" and "false" arrive as texts.
    if (const auto* text = std::get_if<std::string>(&argument)) {
        flag = *text == "true";
        return flag || *text == "false";
    }
    const auto* number = std::get_if<double>(&argument);
    flag = number != nullptr && *number != 0 && !std::isnan(*number);
    return true;
}

bool labelOperations::convert(const labelArgument& argument, int& number)
{
    const auto* real = std::get_if<double>(&argument);
    if (real == nullptr)
        return false;
    number = platform::toInt(*real);
    return true;
}

bool labelOperations::convert(const labelArgument& argument, std::string& text)
{
    if (const auto* number = std::get_if<double>(&argument))
        text = platform::numberText(*number);
    else if (const auto* given = std::get_if<std::string>(&argument))
        text = *given;
    return !std::holds_alternative<std::monostate>(argument);
}

bool labelOperations::convert(const labelArgument& argument, optionalText& text)
{
    if (std::string given; convert(argument, given))
        text = std::move(given);
    return true;
}

}  // namespace app::appcodePackage::swfLoader
