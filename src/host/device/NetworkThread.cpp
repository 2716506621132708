#include "host/device/NetworkThread.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace host {

namespace {

constexpr qint64 largestPiece = qint64{1} << 20U;  // bytes; a download holds about three of these at most
constexpr int silenceLimitMs = 60'000;
constexpr int probeLimitMs = 15'000;
constexpr int firstErrorStatus = 400;

int statusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

std::optional<std::uint64_t> totalOf(const QNetworkReply& reply)
{
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() && length.toLongLong() >= 0 ? std::optional(length.toULongLong()) : std::nullopt;
}

std::optional<platform::Failure> failureOf(const QNetworkReply& reply, bool isProbe)
{
    const int status = statusOf(reply);
    if (isProbe && status != 0)
        return std::nullopt;
    if (status >= firstErrorStatus)
        return platform::Failure{"the server answered with status " + std::to_string(status)};
    if (reply.error() != QNetworkReply::NoError)
        return platform::Failure{reply.errorString().toStdString()};
    return std::nullopt;
}

}  // namespace

NetworkThread::NetworkThread(std::string caFile)
    : caFile(std::move(caFile))
    , anchor(new QObject)
{
    anchor->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, anchor, &QObject::deleteLater);
    thread.start();
}

NetworkThread::~NetworkThread()
{
    QMetaObject::invokeMethod(anchor, [this] {
        while (!exchanges.empty())
            drop(exchanges.begin()->first);
        thread.quit();
    });
    thread.wait();
}

void NetworkThread::start(Id id, Request request, Reports reports)
{
    QMetaObject::invokeMethod(anchor, [this, id, request = std::move(request), reports = std::move(reports)] {
        QNetworkReply* reply = send(request);
        reply->setReadBufferSize(largestPiece);
        exchanges[id] = {reply, reports, request.isProbe};
        QObject::connect(reply, &QNetworkReply::readyRead, anchor, [this, id] { advance(id); });
        QObject::connect(reply, &QNetworkReply::finished, anchor, [this, id] { advance(id); });
    });
}

void NetworkThread::resume(Id id)
{
    QMetaObject::invokeMethod(anchor, [this, id] {
        if (const auto found = exchanges.find(id); found != exchanges.end()) {
            found->second.paused = false;
            advance(id);
        }
    });
}

void NetworkThread::abort(Id id)
{
    QMetaObject::invokeMethod(anchor, [this, id] { drop(id); });
}

QNetworkReply* NetworkThread::send(const Request& request)
{
    if (!manager)
        manager = new QNetworkAccessManager(anchor);
    if (request.isProbe)
        return manager->head(prepare(request));
    if (request.http.body)
        return manager->post(prepare(request), QByteArray::fromStdString(*request.http.body));
    return manager->get(prepare(request));
}

QNetworkRequest NetworkThread::prepare(const Request& request)
{
    QNetworkRequest prepared(request.url);
    prepared.setTransferTimeout(request.isProbe ? probeLimitMs : silenceLimitMs);
    if (request.isProbe)
        prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    // While HTTP/2 is on offer, aborting a request whose connection is still being made leaves the next one unsent.
    prepared.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    // Unpacked on the way, a body would no longer have the length that was announced for it.
    prepared.setRawHeader("Accept-Encoding", "identity");
    if (request.http.body)
        prepared.setRawHeader("Content-Type", "application/octet-stream");
    for (const auto& [name, value] : request.http.headers)
        prepared.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));

    if (!caFile.empty() && request.url.scheme() == u"https")
        prepared.setSslConfiguration(tlsWithOwnAuthority());
    return prepared;
}

const QSslConfiguration& NetworkThread::tlsWithOwnAuthority()
{
    if (!tls) {
        // Naming one authority ends Qt's own search for the system's, so those are named as well.
        tls = QSslConfiguration::defaultConfiguration();
        tls->addCaCertificates(QSslConfiguration::systemCaCertificates());
        tls->addCaCertificates(QString::fromStdString(caFile));
    }
    return *tls;
}

void NetworkThread::advance(Id id)
{
    Exchange& exchange = exchanges.at(id);
    QNetworkReply& reply = *exchange.reply;
    if (exchange.paused)
        return;
    const bool refused = statusOf(reply) >= firstErrorStatus;
    if (!refused && reply.isOpen() && reply.bytesAvailable() > 0) {
        exchange.paused = true;
        exchange.reports.onPiece(reply.read(std::min(reply.bytesAvailable(), largestPiece)), totalOf(reply));
    } else if (refused || reply.isFinished()) {
        exchange.reports.onEnd(failureOf(reply, exchange.isProbe));
        drop(id);
    }
}

void NetworkThread::drop(Id id)
{
    if (const auto dropped = exchanges.extract(id)) {
        QNetworkReply* reply = dropped.mapped().reply;
        reply->disconnect(anchor);
        // Queued, since a reply must not be aborted from inside one of its own signals.
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        reply->deleteLater();
    }
}

}  // namespace host
