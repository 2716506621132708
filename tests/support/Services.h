// The local services, running for as long as this object lives. To point an AppTest at them:
//
//     services.connect(setup, config);
#pragma once

#include "host/headless/HeadlessHost.h"
#include "platform/Json.h"
#include "support/TemporaryFolder.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace support {

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string query;
    std::string contentType;
    std::string body;
    int status = 0;                    // of the answer
    std::vector<std::string> headers;  // the names of those that came with it, sorted
};

/// A `pathEnd` means every request whose path ends in it. Of several orders for one request the last holds.
class Services {
public:
    /// Returns once they are listening.
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Makes the device trust them, and puts their addresses into the app's settings.
    void connect(host::HeadlessSetup& setup, platform::Json& appConfig) const;

    /// Ready for --config.
    [[nodiscard]] std::filesystem::path configFile() const { return folder.path / "config.json"; }
    [[nodiscard]] std::string caFile() const { return config.at("caFile"); }
    [[nodiscard]] std::string url(const std::string& path = {}) const;

    /// Serves these bytes at a path such as "/qvoupdate/infant/x", in place of any built file.
    void put(const std::string& path, std::string_view bytes) const;

    void failWith(const std::string& pathEnd, int status) { addRule(pathEnd, "status", status); }
    void answerWith(const std::string& pathEnd, const std::string& body) { addRule(pathEnd, "body", body); }
    void redirect(const std::string& pathEnd, const std::string& address) { addRule(pathEnd, "redirect", address); }
    void cutAfter(const std::string& pathEnd, std::size_t bytes) { addRule(pathEnd, "cut_after", bytes); }
    /// Sends the answer over and over without announcing a length, for as long as the client reads.
    void sendWithoutEnd(const std::string& pathEnd) { addRule(pathEnd, "endless", true); }
    /// These two go on when `behave` is called.
    void stall(const std::string& pathEnd) { addRule(pathEnd, "stall", true); }
    void stallAfter(const std::string& pathEnd, std::size_t bytes) { addRule(pathEnd, "stall_after", bytes); }
    void setPartnerFlag(const std::string& response);
    /// Takes back all of those orders.
    void behave();

    /// Oldest first. A request is here before its answer is sent.
    [[nodiscard]] std::vector<ReceivedRequest> received(const std::string& pathEnd = {}) const;

    /// Ends them early: their port is closed from then on.
    void stop();

private:
    void addRule(const std::string& pathEnd, const char* kind, const platform::Json& value);
    void writeRules() const;

    TemporaryFolder folder;
    pid_t process = 0;
    platform::Json config;
    platform::Json rules = platform::Json::array();
};

}  // namespace support
