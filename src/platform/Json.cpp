#include "platform/Json.h"

namespace platform {

namespace {

/// Copying and writing JSON recurse, so depth is bounded at the door.
constexpr int deepestNesting = 64;

bool isTooDeep(const Json& value, int depth = 0)
{
    const auto tooDeep = [depth](const Json& child) { return isTooDeep(child, depth + 1); };
    return value.is_structured() && (depth >= deepestNesting || std::any_of(value.begin(), value.end(), tooDeep));
}

}  // namespace

Result<Json> parseJson(std::string_view text)
{
    try {
        Json value = Json::parse(text);
        if (isTooDeep(value))
            return Failure{"nested too deeply"};
        return value;
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may hold a secret.
        return Failure{"not valid JSON at byte " + std::to_string(error.byte)};
    } catch (const Json::out_of_range&) {
        return Failure{"not valid JSON: a number is too large"};
    }
}

std::string jsonText(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
