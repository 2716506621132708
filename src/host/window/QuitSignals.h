// Turns SIGTERM, SIGINT and SIGHUP into an event, so that the app ends as it does when its window is closed.
#pragma once

#include <QSocketNotifier>

#include <functional>

namespace host {

/// One at a time. A second signal of the same kind ends the process on the spot.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> onSignal);
    ~QuitSignals();

private:
    QSocketNotifier notifier;
};

}  // namespace host
