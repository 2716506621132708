/*
 * Merges three conditions into one flag: the window is exposed, the application is active and the
 * window is not minimized. Qt's notices lead to `review`, which works the flag out again and
 * reports it if it differs.
 */
#include "host/window/Presence.h"

#include <QGuiApplication>
#include <QWindow>

#include <utility>

namespace host {

Presence::Presence(QWindow& window, std::function<void(bool)> onChange)
    : window(window)
    , onChange(std::move(onChange))
{
    window.installEventFilter(this);
    connect(&window, &QWindow::windowStateChanged, this, &Presence::review);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        inFront = state == Qt::ApplicationActive;
        review();
    });
}

bool Presence::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Expose) {
        exposed = window.isExposed();
        // Later, so that the window has been painted before the app answers.
        QMetaObject::invokeMethod(this, &Presence::review, Qt::QueuedConnection);
    }
    // False lets the window handle the event as well.
    return false;
}

void Presence::review()
{
    const bool now = exposed && inFront && !window.windowStates().testFlag(Qt::WindowMinimized);
    // The new value is stored before the call, so a `review` caused by the callback compares with
    // it.
    if (std::exchange(present, now) != now)
        onChange(now);
}

}  // namespace host
