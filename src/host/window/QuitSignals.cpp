/*
 * Carries a signal into Qt's event loop: the handler only writes to an eventfd, and a notifier on
 * it calls `onSignal` from the loop. The descriptor is a global because a signal handler is given
 * no context.
 */
#include "host/window/QuitSignals.h"

#include <atomic>
#include <csignal>

#include <sys/eventfd.h>
#include <unistd.h>

namespace host {

namespace {

std::atomic<int> doorbell = -1;

void ring(int /*signal*/)
{
    // The write may change `errno`, which the interrupted code may be about to read.
    const int interruptedError = errno;
    ::eventfd_write(doorbell, 1);
    errno = interruptedError;
}

void handleWith(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> onSignal)
    : notifier(doorbell = ::eventfd(0, EFD_CLOEXEC), QSocketNotifier::Read)
{
    QObject::connect(&notifier, &QSocketNotifier::activated, [this, onSignal = std::move(onSignal)] {
        // The eventfd is never read and so stays readable; left enabled, the notifier would fire
        // again and again.
        notifier.setEnabled(false);
        onSignal();
    });
    handleWith(ring);
}

QuitSignals::~QuitSignals()
{
    handleWith(SIG_DFL);
    notifier.setEnabled(false);
    ::close(doorbell.exchange(-1));
}

}  // namespace host
