// Small operations on UTF-8 text, and numbers as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

bool contains(std::string_view text, std::string_view part);

/// Always at least one piece; empty pieces are kept.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// Without white space at either end.
std::string_view trimmed(std::string_view text);

/// Lowers the ASCII letters.
std::string lowerCased(std::string_view text);

/// Raises the first character, in whatever script.
std::string withCapital(std::string_view text);

std::size_t characterCount(std::string_view text);
std::string_view firstCharacters(std::string_view text, std::size_t count);

/// Two lower-case digits for each byte.
std::string hexText(std::string_view bytes);

/// The shortest decimal text that reads back as the same number: "2", "0.1", "1e+21", "NaN", "-Infinity".
std::string numberText(double number);

/// The number whose `numberText` is exactly this text, if there is one.
std::optional<double> canonicalNumber(std::string_view text);

/// The value of a decimal text with optional white space around it: 0 for an empty text, NaN for any other non-number.
double toNumber(std::string_view text);

/// Truncates, and wraps into 32 bits; 0 for what is not finite.
std::int32_t toInt(double number);

}  // namespace platform
