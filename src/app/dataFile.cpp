#include "app/dataFile.h"

#include "platform/Text.h"

#include <cmath>

namespace app::dataFile {

platform::XmlElement root(std::string_view text)
{
    const auto parsed = platform::XmlElement::parse(text);
    return parsed ? *parsed : platform::XmlElement();
}

double version(std::string_view text)
{
    const double number = platform::toNumber(text);
    return std::isfinite(number) ? number : 0;
}

bool hasFormat(std::string_view text, int xmlFormatVersion)
{
    return platform::toNumber(root(text).attribute("xmlFormatVersion")) == xmlFormatVersion;
}

}  // namespace app::dataFile
