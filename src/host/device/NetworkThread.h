// The thread on which requests run, so that neither a handshake nor a fast download holds up a frame.
#pragma once

#include "host/device/Exchange.h"

#include <map>
#include <mutex>
#include <thread>

namespace host {

/// Its calls return at once. Exchanges are known by the caller's numbers.
class NetworkThread {
public:
    using Id = std::uint64_t;

    NetworkThread();
    ~NetworkThread();

    void start(Id id, Exchange::Request request, Exchange::Reports reports);
    void resume(Id id);
    void abort(Id id);

private:
    void order(std::function<void()> action);
    void run();
    void carryOutOrders();
    void advanceExchanges();

    CURLM* multi;
    std::mutex ordersMutex;
    std::vector<std::function<void()>> orders;

    // The thread's own.
    std::map<Id, Exchange> exchanges;
    bool running = true;
    std::thread thread;
};

}  // namespace host
