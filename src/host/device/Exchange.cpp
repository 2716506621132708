#include "host/device/Exchange.h"

#include <limits>
#include <utility>

namespace host {

namespace {

constexpr std::size_t largestPiece = std::size_t{1} << 20U;  // bytes; a download holds three of these at most
constexpr long readSize = 256L << 10U;                       // bytes
constexpr long noConnectLimit = std::numeric_limits<int>::max() / 1000;  // seconds: libcurl's furthest, some 24 days
constexpr long mostRedirects = 10;

}  // namespace

Exchange::Exchange(CURLM* multi, const Request& request, Reports reports)
    : multi(multi)
    , reports(std::move(reports))
{
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, explanation.data());
    setConnection(request);
    setMessage(request);
    if (curl_multi_add_handle(multi, handle) != CURLM_OK)
        outcome = CURLE_FAILED_INIT;
}

Exchange::~Exchange()
{
    curl_multi_remove_handle(multi, handle);
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
}

void Exchange::setConnection(const Request& request)
{
    const char* protocols =
        request.http.url.starts_with("https:") ? "https" : "http,https";  // never to a less safe one
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, mostRedirects);
    // A paused HTTP/2 transfer would go on filling memory.
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, readSize);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Or dropping a request would wait for a silent name server, and hold up the other requests and the app's end.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    // How long to wait, for a connection as for an answer, is the app's decision: the list has its time-out and a
    // download its cancel button. Only a peer that has gone ends a transfer.
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, noConnectLimit);
    curl_easy_setopt(handle, CURLOPT_TCP_KEEPALIVE, 1L);
    if (request.isLocal)
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
    // The system's authorities stay trusted: libcurl also looks in their folder.
    if (!request.caFile.empty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, request.caFile.c_str());
}

void Exchange::setMessage(const Request& request)
{
    curl_easy_setopt(handle, CURLOPT_URL, request.http.url.c_str());
    if (request.isProbe) {
        curl_easy_setopt(handle, CURLOPT_CONNECT_ONLY, 1L);
        curl_easy_setopt(handle, CURLOPT_HTTPPROXYTUNNEL, 1L);  // through a proxy, to the host itself
        return;
    }
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, long{!request.http.acceptsAnyStatus});
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    if (const auto& body = request.http.body) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, body->data());
    }
    for (const auto& [name, value] : request.http.headers)
        headers = curl_slist_append(headers, std::string(name).append(": ").append(value).c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
}

std::size_t Exchange::receive(char* bytes, std::size_t size, std::size_t count, void* exchange)
{
    Exchange& self = *static_cast<Exchange*>(exchange);
    self.isPaused = !self.received.empty() && self.received.size() + size * count > largestPiece;
    if (self.isPaused)
        return CURL_WRITEFUNC_PAUSE;
    self.received.append(bytes, size * count);
    return size * count;
}

void Exchange::finish(CURL* handle, CURLcode outcome)
{
    Exchange* exchange = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &exchange);
    exchange->outcome = outcome;
}

bool Exchange::report()
{
    if (awaitsResume)
        return false;
    if (!received.empty()) {
        awaitsResume = true;
        reports.onPiece(received, total());
        received.clear();
        if (std::exchange(isPaused, false))
            curl_easy_pause(handle, CURLPAUSE_CONT);
        return false;
    }
    if (outcome)
        reports.onEnd(failure());
    return outcome.has_value();
}

std::optional<std::uint64_t> Exchange::total() const
{
    curl_off_t length = -1;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length < 0 ? std::nullopt : std::optional<std::uint64_t>(length);
}

std::optional<platform::Failure> Exchange::failure() const
{
    if (outcome == CURLE_OK)
        return std::nullopt;
    return platform::Failure{explanation.front() != '\0' ? explanation.data() : curl_easy_strerror(*outcome)};
}

}  // namespace host
