#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <limits>

namespace platform {

namespace {

bool startsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xc0U) != 0x80U;
}

/// Makes this thread read multi-byte text as UTF-8, whatever the user's locale is.
class Utf8Scope {
public:
    Utf8Scope()
    {
        static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        previous = uselocale(utf8);
    }
    ~Utf8Scope() { uselocale(previous); }
    Utf8Scope(const Utf8Scope&) = delete;
    Utf8Scope& operator=(const Utf8Scope&) = delete;

private:
    locale_t previous;
};

}  // namespace

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(space);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string lowerCased(std::string_view text)
{
    std::string lowered(text);
    for (char& character : lowered) {
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    }
    return lowered;
}

std::string withCapital(std::string_view text)
{
    const Utf8Scope utf8;
    const auto first = firstCharacters(text, 1);
    std::mbstate_t state{};
    wchar_t character = 0;
    if (std::mbrtowc(&character, first.data(), first.size(), &state) != first.size())
        return std::string(text);
    std::array<char, MB_LEN_MAX> capital{};
    const auto length = std::wcrtomb(capital.data(), static_cast<wchar_t>(std::towupper(character)), &state);
    return length > capital.size() ? std::string(text) : std::string(capital.data(), length).append(text, first.size());
}

std::size_t characterCount(std::string_view text)
{
    return std::count_if(text.begin(), text.end(), startsCharacter);
}

std::string_view firstCharacters(std::string_view text, std::size_t count)
{
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (startsCharacter(text[index]) && count-- == 0)
            return text.substr(0, index);
    }
    return text;
}

std::string hexText(std::string_view bytes)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes)
        text += {digits[byte / digits.size()], digits[byte % digits.size()]};
    return text;
}

std::string numberText(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0)
        return "0";

    constexpr double smallestPlain = 1e-6;
    constexpr double firstWithExponent = 1e21;
    const bool plain = std::abs(number) >= smallestPlain && std::abs(number) < firstWithExponent;
    std::array<char, 64> buffer{};
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    std::string text(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), number, format).ptr);
    if (const auto padded = text.find("e-0"); padded != std::string::npos)
        text.erase(padded + 2, 1);
    return text;
}

std::optional<double> canonicalNumber(std::string_view text)
{
    const double number = toNumber(text);
    return numberText(number) == text ? std::optional(number) : std::nullopt;
}

double toNumber(std::string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return 0;
    const double sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    if (text == "Infinity")
        return sign * std::numeric_limits<double>::infinity();

    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && std::isfinite(number) && !text.starts_with('-') ? sign * number : std::nan("");
}

std::int32_t toInt(double number)
{
    constexpr double range = 4294967296.0;
    if (!std::isfinite(number))
        return 0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, range)));
}

}  // namespace platform
