// The loader's reading of frame labels: as jump targets, and as calls.
#include "app/appcodePackage/swfLoader/swfLayer.h"

#include "platform/Log.h"
#include "platform/Text.h"

#include <algorithm>

namespace app::appcodePackage::swfLoader {

namespace {

constexpr std::size_t mostArguments = 9;

labelArgument parseArgument(const std::string& piece)
{
    if (const auto number = platform::canonicalNumber(piece))
        return *number;
    if (piece == "null")
        return noArgument;
    return piece;
}

/// `call` is a piece of a label without its prefix.
std::optional<parsedLabelCall> parseCall(const std::string& type, const std::string& call)
{
    const std::size_t opening = call.find('(');
    if (opening == std::string::npos) {
        platform::logError("The label call \"" + call + "\" has no argument list");
        return std::nullopt;
    }
    std::string argumentText = call.substr(opening + 1);
    argumentText = argumentText.substr(0, argumentText.find_first_of("()"));
    std::erase(argumentText, '"');

    parsedLabelCall parsed{call.substr(0, opening), {}, type};
    if (!argumentText.empty()) {
        for (const auto& piece : platform::split(argumentText, ","))
            parsed.parametersStr.push_back(parseArgument(piece));
    }
    return parsed;
}

}  // namespace

labelTable swfLayer::filterOutLabelsGlobal(const stage::MovieClip& clip)
{
    labelTable table;
    for (const auto& label : clip.labels()) {
        if (!label.name.starts_with("custom:"))
            table.push_back({label.frame, label.name.substr(0, label.name.find('_'))});
    }
    return table;
}

int swfLayer::returnLabelFrame(const std::string& label, const labelTable& table)
{
    if (const auto number = platform::canonicalNumber(label))
        return platform::toInt(*number);
    const auto entry = std::find_if(table.begin(), table.end(), [&](const auto& known) { return known.name == label; });
    if (entry != table.end())
        return entry->frame;
    platform::logDebug("Problem label " + label + " not found");
    return noFrame;
}

bool swfLayer::reachedNewLabel(const stage::MovieClip& clip, optionalText& last)
{
    auto label = clip.currentFrameLabel();
    if (!label || label == last)
        return false;
    last = std::move(label);
    return true;
}

std::vector<parsedLabelCall> swfLayer::parseLabels(const std::string& label)
{
    std::vector<parsedLabelCall> calls;
    std::string prefix;
    for (const auto& rest : platform::split(label, "_custom:")) {
        const std::string piece = prefix + rest;
        prefix = "custom:";
        for (const std::string type : {"flash", "custom"}) {
            if (!piece.starts_with(type + ':'))
                continue;
            if (auto call = parseCall(type, piece.substr(type.size() + 1)))
                calls.push_back(std::move(*call));
        }
    }
    return calls;
}

void swfLayer::callFunction(const labelOperations& target, const std::string& name,
                            const std::vector<labelArgument>& arguments)
{
    if (arguments.size() <= mostArguments)
        target.call(name, arguments);
}

}  // namespace app::appcodePackage::swfLoader
