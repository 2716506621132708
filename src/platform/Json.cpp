#include "platform/Json.h"

namespace platform {

namespace {

/// Copying and writing JSON recurse, so depth is bounded at the door.
constexpr int deepestNesting = 64;

/// Thrown from inside the parser, which then lets go of the tree that it has built so far.
struct TooDeep {};

}  // namespace

Result<Json> parseJson(std::string_view text)
{
    if (text.size() > largestJson)
        return Failure{"too large to be read"};
    // Checked as each array or object opens: a tree is many times the size of its text, so a deep one that was
    // built first and judged afterwards could take all of the memory.
    const Json::parser_callback_t refuseDeepNesting = [](int depth, Json::parse_event_t event, const Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= deepestNesting)
            throw TooDeep{};
        return true;
    };
    try {
        return Json::parse(text, refuseDeepNesting);
    } catch (const TooDeep&) {
        return Failure{"nested too deeply"};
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
