// The rules that the versioned XML files of the update server share.
#pragma once

#include "platform/Xml.h"

#include <string_view>

namespace app::dataFile {

/// The root element; for text that is not well-formed, one that is false and reads as empty.
platform::XmlElement root(std::string_view text);

/// 0, which is never newer than anything, for a text that is empty or no finite number.
double version(std::string_view text);

inline double version(const platform::XmlElement& element)
{
    return version(element.attribute("version"));
}

bool hasFormat(std::string_view text, int xmlFormatVersion);

}  // namespace app::dataFile
