#include "host/device/NetworkHttp.h"

#include "host/device/NetworkThread.h"
#include "host/device/WebAddress.h"
#include "platform/EventLoop.h"

namespace host {

using platform::Failure;
using platform::Handle;

namespace {

QUrl parsed(const std::string& url)
{
    return {QString::fromStdString(url)};
}

bool isLocal(const QUrl& url)
{
    return url.host() == u"localhost" || url.host() == u"127.0.0.1" || url.host() == u"::1";
}

/// What a probe connects to: the port of its address, by plain HTTP, under which libcurl stops once connected.
QUrl portOf(const QUrl& url)
{
    constexpr int httpPort = 80;
    constexpr int httpsPort = 443;
    QUrl connection;
    connection.setScheme(QStringLiteral("http"));
    connection.setHost(url.host());
    connection.setPort(url.port(url.scheme() == u"https" ? httpsPort : httpPort));
    return connection;
}

Handle failSoon(std::function<void(std::optional<Failure>)> onEnd, const QUrl& url)
{
    const Failure failure{"there is no host \"" + url.host().toStdString() + '"'};
    return platform::after({}, [onEnd = std::move(onEnd), failure] { onEnd(failure); });
}

}  // namespace

struct NetworkHttp::Transfer {
    NetworkThread::Id id = 0;
    std::shared_ptr<platform::Ticket> ticket;
    platform::HttpListener listener;
    std::uint64_t loaded = 0;
};

NetworkHttp::NetworkHttp(std::string caFile)
    : caFile(std::move(caFile))
{
}

NetworkHttp::~NetworkHttp()
{
    for (const auto& entry : transfers)
        entry.second->ticket->finish();
}

Handle NetworkHttp::stream(const platform::HttpRequest& request, platform::HttpListener listener)
{
    return isWebAddress(parsed(request.url)) ? begin(request, false, std::move(listener)) : Handle();
}

Handle NetworkHttp::probe(const std::string& url, std::function<void(bool)> done)
{
    return begin({url}, true,
                 {{}, [done = std::move(done)](const std::optional<Failure>& failure) { done(!failure); }});
}

Handle NetworkHttp::begin(const platform::HttpRequest& request, bool isProbe, platform::HttpListener listener)
{
    const QUrl url = parsed(request.url);
    if (!isWebAddress(url) || url.host().endsWith(u".example"))
        return failSoon(std::move(listener.onEnd), url);
    if (!network)
        network = std::make_unique<NetworkThread>();

    const NetworkThread::Id id = ++transferCount;
    auto ticket = std::make_shared<platform::Ticket>([this, id] {
        network->abort(id);
        const auto cancelled = transfers.extract(id);  // its listener may hold other handles: drop it outside the map
    });
    transfers[id] = std::make_shared<Transfer>(Transfer{id, ticket, std::move(listener)});

    // The transfer is looked at only on the event thread, where it may have been cancelled in the meantime.
    const auto deliver = [watched = std::weak_ptr(transfers[id])](std::function<void(Transfer&)> report) {
        platform::loop().post([watched, report = std::move(report)] {
            if (const auto transfer = watched.lock())
                report(*transfer);
        });
    };
    const auto onPiece = [this, deliver, largest = request.largest](std::string bytes,
                                                                    std::optional<std::uint64_t> total) {
        deliver([this, bytes = std::move(bytes), total, largest](Transfer& transfer) {
            if (transfer.loaded + bytes.size() > largest || total.value_or(0) > largest) {
                network->abort(transfer.id);
                end(transfer, Failure{"the answer is longer than " + std::to_string(largest) + " bytes"});
                return;
            }
            network->resume(transfer.id);
            transfer.loaded += bytes.size();
            if (transfer.listener.onProgress)
                transfer.listener.onProgress({bytes, transfer.loaded, total});
        });
    };
    const auto onEnd = [this, deliver](std::optional<Failure> failure) {
        deliver([this, failure = std::move(failure)](Transfer& transfer) { end(transfer, failure); });
    };
    platform::HttpRequest escaped = request;
    escaped.url = (isProbe ? portOf(url) : url).toEncoded().toStdString();
    network->start(id, {std::move(escaped), caFile, isProbe, isLocal(url)}, {onPiece, onEnd});
    return Handle(ticket);
}

void NetworkHttp::end(Transfer& transfer, std::optional<Failure> failure)
{
    transfer.ticket->finish();
    transfers.erase(transfer.id);
    transfer.listener.onEnd(std::move(failure));
}

}  // namespace host
