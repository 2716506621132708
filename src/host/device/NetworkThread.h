// The thread on which requests run, so that neither loading TLS nor a fast download holds up a frame.
#pragma once

#include "platform/Http.h"

#include <QByteArray>
#include <QSslConfiguration>
#include <QThread>
#include <QUrl>

#include <map>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace host {

/// Its calls return at once. Requests are known by the caller's numbers.
class NetworkThread {
public:
    using Id = std::uint64_t;

    struct Request {
        platform::HttpRequest http;
        QUrl url;
        bool isProbe = false;  // asks for no body, and succeeds with any status
    };

    /// Called on this thread. After `onPiece` a request reports nothing more until it is resumed.
    struct Reports {
        std::function<void(QByteArray bytes, std::optional<std::uint64_t> total)> onPiece;
        std::function<void(std::optional<platform::Failure>)> onEnd;
    };

    explicit NetworkThread(std::string caFile);
    ~NetworkThread();

    void start(Id id, Request request, Reports reports);
    void resume(Id id);
    void abort(Id id);

private:
    struct Exchange {
        QNetworkReply* reply = nullptr;
        Reports reports;
        bool isProbe = false;
        bool paused = false;
    };

    QNetworkReply* send(const Request& request);
    [[nodiscard]] QNetworkRequest prepare(const Request& request);
    const QSslConfiguration& tlsWithOwnAuthority();
    void advance(Id id);
    void drop(Id id);

    const std::string caFile;
    QThread thread;
    QObject* anchor;  // lives on the thread; calls are queued to it, and it owns what Qt makes there
    QNetworkAccessManager* manager = nullptr;
    std::optional<QSslConfiguration> tls;
    std::map<Id, Exchange> exchanges;
};

}  // namespace host
