// The native activity spinner: a ring of dots on a dark tile. Presses pass through it.
#pragma once

#include "platform/Time.h"

#include <QWidget>

namespace host {

class Spinner final : public QWidget {
public:
    /// Shows itself.
    explicit Spinner(QWidget& window);

    void centerIn(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int brightestDot = 0;
    platform::Timer turning;
};

}  // namespace host
