// Tells when the window stops being the thing in front of the user, and when it is again.
#pragma once

#include <QObject>

#include <functional>

class QWindow;

namespace host {

/// A window counts as present from the start, also where no window manager ever gives it the focus.
class Presence final : public QObject {
public:
    /// `onChange` is called only on a real change.
    Presence(QWindow& window, std::function<void(bool present)> onChange);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void review();

    QWindow& window;
    std::function<void(bool)> onChange;
    bool exposed = true;
    bool inFront = true;
    bool present = true;
};

}  // namespace host
