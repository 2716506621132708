#include "support/Mutation.h"

#include "platform/Json.h"
#include "platform/Text.h"

#include <pugixml.hpp>

#include <array>
#include <optional>
#include <random>
#include <sstream>

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t room);

namespace fuzz {

namespace {

using platform::Json;

constexpr std::array edgeNumbers{0.0, 1.0, -1.0, 2.0,  3.0, 0.5,  7.0, 100.0,        1e-4, 1e-30, 1e-300,
                                 1e3, 2e4, 9e4,  -9e4, 1e6, -1e6, 1e7, 2147483648.0, -3e9, 1e19,  1e300};

/// libFuzzer's own mutation, which also draws on the dictionary.
std::string mutatedBytes(std::string text)
{
    constexpr std::size_t growth = 64;  // bytes
    const std::size_t size = text.size();
    text.resize(size + growth);
    text.resize(LLVMFuzzerMutate(text.data(), size, text.size()));
    return text;
}

void collect(Json& value, std::vector<Json*>& found)
{
    found.push_back(&value);
    if (value.is_structured()) {
        for (auto& child : value)
            collect(child, found);
    }
}

class Mutator {
public:
    explicit Mutator(unsigned seed)
        : generator(seed)
    {
    }

    bool oneIn(std::size_t count) { return generator() % count == 0; }

    std::optional<std::string> lines(const std::string& input)
    {
        auto all = platform::split(input, "\n");
        auto& line = anyOf(all);
        line = oneIn(4) ? line + '_' + anyOf(all) : mutatedBytes(line);
        std::swap(line, oneIn(4) ? anyOf(all) : line);
        std::string text = all.front();
        for (std::size_t index = 1; index < all.size(); ++index)
            text += '\n' + all[index];
        return text;
    }

    std::optional<std::string> json(const std::string& input)
    {
        auto document = platform::parseJson(input);
        if (!document)
            return std::nullopt;
        std::vector<Json*> values;
        collect(*document, values);
        change(*anyOf(values), *anyOf(values));
        return platform::jsonText(*document);
    }

    std::optional<std::string> xml(const std::string& input)
    {
        pugi::xml_document document;
        if (!document.load_string(input.c_str()))
            return std::nullopt;
        const auto elements = document.select_nodes("//*");
        const auto values = document.select_nodes("//@* | //text()");
        auto element = anyOf(elements).node();
        if (values.empty() || oneIn(8))
            element.append_copy(anyOf(elements).node());
        else if (oneIn(8))
            element.parent().remove_child(element);
        else if (auto attribute = anyOf(values).attribute(); attribute && oneIn(6))
            element.append_copy(attribute);
        else if (attribute)
            attribute.set_value(text(attribute.value()).c_str());
        else if (auto content = anyOf(values).node())
            content.set_value(text(content.value()).c_str());
        std::ostringstream output;
        document.print(output, "", pugi::format_raw);
        return output.str();
    }

private:
    template <typename Items>
    auto anyOf(Items& items) -> decltype(items[0])
    {
        return items[generator() % items.size()];
    }

    /// A text may hold numbers, as a path does, or be a document itself, as a cached file is.
    std::string text(const std::string& old)
    {
        if (const auto document = old.starts_with('<') && oneIn(2) ? xml(old) : std::nullopt)
            return *document;
        constexpr const char* digits = "0123456789.";
        const auto start = old.find_first_of(digits, generator() % (old.size() + 1) / 2);
        if (start == std::string::npos || oneIn(2))
            return mutatedBytes(old);
        const auto end = std::min(old.find_first_not_of(digits, start), old.size());
        return old.substr(0, start) + platform::numberText(anyOf(edgeNumbers)) + old.substr(end);
    }

    /// `donor` is a copy of any value of the same document.
    void change(Json& value, Json donor)
    {
        if (oneIn(8))
            value = donor;
        else if (value.is_boolean())
            value = !value.get<bool>();
        else if (value.is_number())
            value = oneIn(2) ? anyOf(edgeNumbers) : value.get<double>() + (oneIn(2) ? 1 : -1);
        else if (value.is_string())
            value = text(value.get<std::string>());
        else if (!value.empty() && oneIn(3))
            value.erase(anyChildOf(value));
        else if (value.is_array())
            value.push_back(value.empty() || oneIn(2) ? donor : *anyChildOf(value));
        else if (donor.is_object() && !donor.empty())
            value[anyChildOf(donor).key()] = *anyChildOf(donor);
    }

    Json::iterator anyChildOf(Json& value)
    {
        return std::next(value.begin(), static_cast<std::ptrdiff_t>(generator() % value.size()));
    }

    std::minstd_rand generator;
};

}  // namespace

std::string mutated(const std::string& input, Format format, unsigned seed)
{
    if (format == Format::bytes)
        return mutatedBytes(input);
    constexpr std::array byFormat{&Mutator::lines, &Mutator::json, &Mutator::xml};
    Mutator mutator(seed);
    const auto mutation = byFormat.at(static_cast<std::size_t>(format));
    const auto result = mutator.oneIn(5) ? std::nullopt : (mutator.*mutation)(input);
    return result ? *result : mutatedBytes(input);
}

}  // namespace fuzz
