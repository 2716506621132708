// Requests over HTTP and HTTPS. Certificates are always verified. Answers arrive as events, never from inside the call.
#pragma once

#include "platform/Handle.h"
#include "platform/Result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HttpRequest {
    /// What an answer may hold unless the request says otherwise: more than any data file or picture needs.
    static constexpr std::uint64_t largestAnswer = std::uint64_t{16} << 20U;  // bytes

    std::string url;
    std::optional<std::string> body{};  // a request with a body is a POST
    std::vector<std::pair<std::string, std::string>> headers{};
    bool acceptsAnyStatus = false;  // an answer of 400 or more is then reported like any other, and is no failure
    /// A longer answer, announced or not, is stopped before any byte beyond this is reported, and is a failure.
    std::uint64_t largest = largestAnswer;
};

struct HttpProgress {
    std::string_view bytes;    // what has arrived since the last report; valid during the call
    std::uint64_t loaded = 0;  // bytes so far
    std::optional<std::uint64_t> total;
};

struct HttpListener {
    std::function<void(const HttpProgress&)> onProgress;
    /// The last call. A body cut short is a failure, and so is a status of 400 or more, whose body is then not
    /// reported, unless the request accepts any status.
    std::function<void(std::optional<Failure>)> onEnd;
};

class Http {
public:
    virtual ~Http() = default;

    /// Streams the answer, holding little of it in memory. An inactive handle means that the request cannot be issued
    /// at all (its address is not a valid http or https one); nothing is reported then.
    virtual Handle stream(const HttpRequest& request, HttpListener listener) = 0;

    /// Reports once whether the host of that address can be reached: whether a connection to its port can be made.
    /// Nothing is sent over it, so neither an answer nor a certificate counts. An invalid address cannot be reached.
    virtual Handle probe(const std::string& url, std::function<void(bool reachable)> done) = 0;

    /// Like `stream`, for an answer that is wanted whole.
    Handle fetch(const HttpRequest& request, std::function<void(Result<std::string>)> done);
};

}  // namespace platform
