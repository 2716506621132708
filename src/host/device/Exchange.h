// One request and its answer, as libcurl carries them out. It lives on the network thread.
#pragma once

#include "platform/Http.h"

#include <curl/curl.h>

#include <array>

namespace host {

class Exchange {
public:
    struct Request {
        platform::HttpRequest http;  // with a valid, fully escaped address
        std::string caFile;
        bool isProbe = false;  // only connects to the port of its address, and succeeds once connected
        bool isLocal = false;  // goes to this machine, and so past any proxy
    };

    /// Called on the network thread. After `onPiece` nothing more is reported until `resume`.
    struct Reports {
        std::function<void(std::string bytes, std::optional<std::uint64_t> total)> onPiece;
        std::function<void(std::optional<platform::Failure>)> onEnd;
    };

    /// Joins the transfers of `multi` for as long as it lives.
    Exchange(CURLM* multi, const Request& request, Reports reports);
    ~Exchange();
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    /// Tells the exchange of that libcurl handle how it has ended.
    static void finish(CURL* handle, CURLcode outcome);

    void resume() { awaitsResume = false; }

    /// Reports what there is to report, and returns whether that was the end.
    bool report();

private:
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* exchange);
    void setConnection(const Request& request);
    void setMessage(const Request& request);
    [[nodiscard]] std::optional<std::uint64_t> total() const;
    [[nodiscard]] std::optional<platform::Failure> failure() const;

    CURLM* multi;
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    std::array<char, CURL_ERROR_SIZE> explanation{};
    Reports reports;
    std::string received;  // since the last report
    std::optional<CURLcode> outcome;
    bool awaitsResume = false;
    bool isPaused = false;
};

}  // namespace host
