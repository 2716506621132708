#include "stage/reading/Node.h"

#include "platform/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace stage::reading {

namespace {

/// Searched for only when there is a complaint: carrying a path along with every value slows each load.
std::optional<std::string> pathTo(const platform::Json& wanted, const platform::Json& from)
{
    if (&from == &wanted)
        return "";
    if (from.is_structured()) {
        for (const auto& part : from.items()) {
            if (const auto rest = pathTo(wanted, part.value()))
                return '/' + part.key() + *rest;
        }
    }
    return std::nullopt;
}

}  // namespace

Node::Node(const platform::Json& top, std::string_view fileName)
    : value(&top)
    , top(&top)
    , fileName(fileName)
{
}

Node Node::inner(const platform::Json& part) const
{
    Node node = *this;
    node.value = &part;
    return node;
}

void Node::fail(const std::string& complaint) const
{
    throw MovieError(std::string(fileName) + '#' + pathTo(*value, *top).value_or("") + ": " + complaint);
}

void Node::expect(bool holds, const char* what) const
{
    if (!holds)
        fail(std::string("expected ") + what);
}

void Node::allowOnly(std::initializer_list<std::string_view> names) const
{
    expect(value->is_object(), "an object");
    for (auto member = value->begin(); member != value->end(); ++member) {
        if (std::find(names.begin(), names.end(), member.key()) == names.end())
            fail("unknown member \"" + member.key() + '"');
    }
}

Node Node::operator[](const std::string& name) const
{
    auto member = find(name);
    if (!member)
        fail("lacks \"" + name + '"');
    return *member;
}

std::optional<Node> Node::find(const std::string& name) const
{
    expect(value->is_object(), "an object");
    const auto member = value->find(name);
    return member == value->end() ? std::nullopt : std::optional(inner(*member));
}

std::vector<std::string> Node::memberNames() const
{
    expect(value->is_object(), "an object");
    std::vector<std::string> names;
    for (auto member = value->begin(); member != value->end(); ++member)
        names.push_back(member.key());
    return names;
}

std::vector<Node> Node::items() const
{
    expect(value->is_array(), "a list");
    std::vector<Node> nodes;
    nodes.reserve(value->size());
    for (const auto& item : *value)
        nodes.push_back(inner(item));
    return nodes;
}

std::vector<Node> Node::itemsOf(const std::string& name) const
{
    const auto member = find(name);
    return member ? member->items() : std::vector<Node>();
}

const std::string& Node::text() const
{
    expect(isText(), "a text");
    return value->get_ref<const std::string&>();
}

int Node::integer(int least, int most) const
{
    const double whole = number(least, most);
    expect(whole == std::floor(whole), "a whole number");
    return static_cast<int>(whole);
}

double Node::number(double least, double most) const
{
    if (!value->is_number() || value->get<double>() < least || value->get<double>() > most)
        fail("expected a number from " + platform::numberText(least) + " to " + platform::numberText(most));
    return value->get<double>();
}

Rect Node::box() const
{
    const auto numbers = items();
    expect(numbers.size() == 4, "[x, y, width, height]");
    return {numbers[0].number(), numbers[1].number(), numbers[2].number(0), numbers[3].number(0)};
}

Point Node::point() const
{
    const auto numbers = items();
    expect(numbers.size() == 2, "[x, y]");
    return {numbers[0].number(), numbers[1].number()};
}

std::string Node::textOr(const std::string& name) const
{
    const auto member = find(name);
    return member ? member->text() : "";
}

bool Node::flagOr(const std::string& name, bool fallback) const
{
    const auto member = find(name);
    if (!member)
        return fallback;
    member->expect(member->value->is_boolean(), "true or false");
    return member->value->get<bool>();
}

int Node::integerOr(const std::string& name, int fallback, int least, int most) const
{
    const auto member = find(name);
    return member ? member->integer(least, most) : fallback;
}

double Node::numberOr(const std::string& name, double fallback, double least, double most) const
{
    const auto member = find(name);
    return member ? member->number(least, most) : fallback;
}

Color Node::colorOr(const std::string& name, Color fallback) const
{
    constexpr std::string_view full = "#rrggbbaa";
    constexpr int hexadecimal = 16;
    constexpr int alphaBits = 8;

    const auto member = find(name);
    if (!member)
        return fallback;
    const std::string digits = member->text().size() == full.size() ? member->text() : member->text() + "ff";
    const char* end = digits.data() + digits.size();
    Color rgba = 0;
    member->expect(digits.size() == full.size() && digits.starts_with('#')
                       && std::from_chars(digits.data() + 1, end, rgba, hexadecimal).ptr == end,
                   "#rrggbb or #rrggbbaa");
    return std::rotr(rgba, alphaBits);
}

int Node::oneOf(std::initializer_list<std::string_view> words) const
{
    const auto* found = std::find(words.begin(), words.end(), text());
    if (found == words.end())
        fail("unknown word \"" + text() + '"');
    return static_cast<int>(found - words.begin());
}

}  // namespace stage::reading
