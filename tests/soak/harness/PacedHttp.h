// Real requests whose answers arrive at chosen moments of the virtual clock. The server's own pace would put answers in
// an order that no seed repeats, and would never let one come late.
#pragma once

#include "platform/Http.h"
#include "platform/Time.h"

namespace soak {

/// The clock must stand still for as long as a real request is under way, so that each answer is there when it is due.
class PacedHttp final : public platform::Http {
public:
    /// `nextDelay` gives more than no time. While `isOffline` holds, requests go to a host that does not exist.
    PacedHttp(platform::Http& real, std::function<platform::Milliseconds()> nextDelay, const bool& isOffline);

    platform::Handle stream(const platform::HttpRequest& request, platform::HttpListener listener) override;
    platform::Handle probe(const std::string& url, std::function<void(bool)> done) override;

private:
    [[nodiscard]] std::string routed(const std::string& url) const;

    platform::Http& real;
    std::function<platform::Milliseconds()> nextDelay;
    const bool& isOffline;
};

}  // namespace soak
