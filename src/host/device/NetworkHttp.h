// Real HTTP and HTTPS. Answers are posted to the event loop, so a host has nothing to pump.
#pragma once

#include "platform/Http.h"

#include <map>
#include <memory>

namespace host {

class NetworkThread;

/// Must go before the event loop does. Costs nothing until the first request. A host name
/// under the reserved ".example" fails as the next event, without any lookup.
class NetworkHttp final : public platform::Http {
public:
    /// `caFile`, unless empty, names the PEM file of one more authority to trust.
    explicit NetworkHttp(std::string caFile = {});
    ~NetworkHttp() override;

    platform::Handle stream(const platform::HttpRequest& request, platform::HttpListener listener) override;
    platform::Handle probe(const std::string& url, std::function<void(bool reachable)> done) override;

    /// Whether a request or a probe is under way.
    [[nodiscard]] bool busy() const { return !transfers.empty(); }

private:
    struct Transfer;

    platform::Handle begin(const platform::HttpRequest& request, bool isProbe, platform::HttpListener listener);
    void end(Transfer& transfer, std::optional<platform::Failure> failure);

    const std::string caFile;
    std::unique_ptr<NetworkThread> network;
    std::map<std::uint64_t, std::shared_ptr<Transfer>> transfers;
    std::uint64_t transferCount = 0;
};

}  // namespace host
