// Reading XML. Entities that a document declares are never fetched or expanded.
#pragma once

#include "platform/Result.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace platform {

/// An element, which keeps its document alive. One that is not there is false and reads as empty all the way down.
class XmlElement {
public:
    XmlElement() = default;

    /// Many times the largest document that the app reads, and little enough that its tree fits in memory.
    static constexpr std::size_t largestText = std::size_t{1} << 20U;  // bytes

    /// The root element, or why the text is not well-formed.
    static Result<XmlElement> parse(std::string_view text);

    explicit operator bool() const { return node != nullptr; }

    [[nodiscard]] std::string name() const;
    [[nodiscard]] std::string attribute(const char* name) const;

    /// Its content without white space at either end: the text of text and CDATA, the markup of child elements.
    [[nodiscard]] std::string text() const;

    [[nodiscard]] std::vector<XmlElement> children() const;
    [[nodiscard]] std::vector<XmlElement> children(const char* name) const;

    /// The first child of that name; in the second form, the first whose attribute has that value.
    [[nodiscard]] XmlElement child(const char* name) const;
    [[nodiscard]] XmlElement child(const char* name, const char* attribute, const std::string& value) const;

private:
    XmlElement(std::shared_ptr<void> document, pugi::xml_node_struct* node);

    std::shared_ptr<void> document;
    pugi::xml_node_struct* node = nullptr;
};

}  // namespace platform
