#include "platform/Xml.h"

#include "platform/Text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <sstream>

namespace platform {

namespace {

constexpr int deepestNesting = 256;

/// Whether every "&" of unexpanded text begins a character reference or one of the five predefined entities.
bool hasSoundReferences(std::string_view text)
{
    static const std::set<std::string_view> predefined{"amp", "lt", "gt", "quot", "apos"};
    for (auto start = text.find('&'); start != std::string_view::npos; start = text.find('&', start + 1)) {
        const auto end = text.find(';', start);
        if (end == std::string_view::npos)
            return false;
        const auto name = text.substr(start + 1, end - start - 1);
        const bool hex = name.starts_with("#x");
        const auto digits = name.substr(std::min<std::size_t>(name.size(), hex ? 2 : 1));
        const bool numeric =
            name.starts_with('#') && !digits.empty()
            && digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") == std::string_view::npos;
        if (!numeric && !predefined.contains(name))
            return false;
    }
    return true;
}

/// Whether elements nest deeper than the limit, told from the text alone. The parser builds its whole tree first,
/// at many times the size of the text, so a deep document must be refused before it is parsed. This only counts
/// tags; whether they are well-formed is the parser's to tell.
bool nestsTooDeeply(std::string_view text)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> skipped{
        {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!", ">"}}};
    int depth = 0;
    for (std::size_t at = text.find('<'); at < text.size(); at = text.find('<', at)) {
        const auto rest = text.substr(at);
        const auto* const span = std::find_if(skipped.begin(), skipped.end(),
                                              [rest](const auto& pair) { return rest.starts_with(pair.first); });
        if (span != skipped.end()) {
            at = text.find(span->second, at + span->first.size());
            at = at == std::string_view::npos ? at : at + span->second.size();
            continue;
        }
        const bool closes = rest.starts_with("</");
        char quote = 0;
        for (++at; at < text.size() && (quote != 0 || text[at] != '>'); ++at) {
            if (text[at] == '"' || text[at] == '\'') {
                quote = quote == 0 ? text[at] : (quote == text[at] ? 0 : quote);
            }
        }
        const bool isEmpty = at < text.size() && text[at - 1] == '/';
        depth += closes ? -1 : (isEmpty ? 0 : 1);
        if (depth > deepestNesting + 1)  // the root element is at depth 0 of the walk below
            return true;
    }
    return false;
}

/// Finds what the parser lets pass although it is not well-formed. Walks a document whose references are unexpanded.
class Inspector : public pugi::xml_tree_walker {
public:
    std::string fault;

    bool for_each(pugi::xml_node& node) override
    {
        if (depth() > deepestNesting)
            fault = "nested too deeply";
        else if (depth() == 0 && (node.type() != pugi::node_element || node.previous_sibling()))
            fault = "content outside the root element";
        else if (node.type() == pugi::node_pcdata && !hasSoundReferences(node.value()))
            fault = "an unknown entity";
        else
            inspectAttributes(node);
        return fault.empty();
    }

private:
    void inspectAttributes(const pugi::xml_node& node)
    {
        std::set<std::string_view> names;
        for (const auto& attribute : node.attributes()) {
            const std::string_view value = attribute.value();
            if (!names.insert(attribute.name()).second || contains(value, "<") || !hasSoundReferences(value))
                fault = std::string("a faulty attribute \"") + attribute.name() + '"';
        }
    }
};

std::string findFault(std::string_view text)
{
    if (text.size() > XmlElement::largestText)
        return "too large to be read";
    if (text.find('\0') != std::string_view::npos)
        return "a null character";
    if (nestsTooDeeply(text))
        return "nested too deeply";
    pugi::xml_document raw;
    const auto options = (pugi::parse_default | pugi::parse_fragment) & ~pugi::parse_escapes;
    if (const auto result = raw.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8); !result)
        return std::string(result.description()) + " at byte " + std::to_string(result.offset);
    Inspector inspector;
    raw.traverse(inspector);
    return raw.first_child() ? inspector.fault : "no root element";
}

}  // namespace

XmlElement::XmlElement(std::shared_ptr<void> document, pugi::xml_node_struct* node)
    : document(std::move(document))
    , node(node)
{
}

Result<XmlElement> XmlElement::parse(std::string_view text)
{
    if (const auto fault = findFault(text); !fault.empty())
        return Failure{"not well-formed XML: " + fault};
    auto document = std::make_shared<pugi::xml_document>();
    document->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    return XmlElement(document, document->document_element().internal_object());
}

std::string XmlElement::name() const
{
    return pugi::xml_node(node).name();
}

std::string XmlElement::attribute(const char* name) const
{
    return pugi::xml_node(node).attribute(name).value();
}

std::string XmlElement::text() const
{
    const bool hasMarkup = !children().empty();
    std::ostringstream content;
    for (const auto& piece : pugi::xml_node(node).children()) {
        if (hasMarkup && piece.type() != pugi::node_cdata)
            piece.print(content, "", pugi::format_raw);
        else
            content << piece.value();
    }
    return std::string(trimmed(content.str()));
}

std::vector<XmlElement> XmlElement::children() const
{
    std::vector<XmlElement> found;
    for (const auto& element : pugi::xml_node(node).children()) {
        if (element.type() == pugi::node_element)
            found.push_back({document, element.internal_object()});
    }
    return found;
}

std::vector<XmlElement> XmlElement::children(const char* name) const
{
    auto found = children();
    std::erase_if(found, [name](const XmlElement& element) { return element.name() != name; });
    return found;
}

XmlElement XmlElement::child(const char* name) const
{
    return {document, pugi::xml_node(node).child(name).internal_object()};
}

XmlElement XmlElement::child(const char* name, const char* attribute, const std::string& value) const
{
    return {document, pugi::xml_node(node).find_child_by_attribute(name, attribute, value.c_str()).internal_object()};
}

}  // namespace platform
