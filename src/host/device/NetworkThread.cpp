#include "host/device/NetworkThread.h"

#include <csignal>
#include <limits>

namespace host {

namespace {

CURLM* newMulti()
{
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

/// Writing to a connection that the server has closed must fail, and not end the process.
void blockBrokenPipeSignal()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

NetworkThread::NetworkThread()
    : multi(newMulti())
    , thread([this] { run(); })
{
}

NetworkThread::~NetworkThread()
{
    order([this] { running = false; });
    thread.join();
}

void NetworkThread::start(Id id, Exchange::Request request, Exchange::Reports reports)
{
    order([this, id, request = std::move(request), reports = std::move(reports)] {
        exchanges.try_emplace(id, multi, request, reports);
    });
}

void NetworkThread::resume(Id id)
{
    order([this, id] {
        if (const auto found = exchanges.find(id); found != exchanges.end())
            found->second.resume();
    });
}

void NetworkThread::abort(Id id)
{
    order([this, id] { exchanges.erase(id); });
}

void NetworkThread::order(std::function<void()> action)
{
    // Woken under the lock, since the last order lets the thread clean `multi` up.
    const std::lock_guard lock(ordersMutex);
    orders.push_back(std::move(action));
    curl_multi_wakeup(multi);
}

void NetworkThread::run()
{
    blockBrokenPipeSignal();
    while (running) {
        curl_multi_poll(multi, nullptr, 0, std::numeric_limits<int>::max(), nullptr);
        carryOutOrders();
        advanceExchanges();
    }
    exchanges.clear();
    curl_multi_cleanup(multi);
}

void NetworkThread::carryOutOrders()
{
    std::vector<std::function<void()>> taken;
    {
        const std::lock_guard lock(ordersMutex);
        taken.swap(orders);
    }
    for (const auto& action : taken)
        action();
}

void NetworkThread::advanceExchanges()
{
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count))
        Exchange::finish(message->easy_handle, message->data.result);
    for (auto entry = exchanges.begin(); entry != exchanges.end();)
        entry = entry->second.report() ? exchanges.erase(entry) : std::next(entry);
}

}  // namespace host
