// The native alert: a card over the dimmed window. It takes all presses, and blocks nothing else.
#pragma once

#include "host/device/NativeUi.h"

#include <QWidget>

#include <optional>

namespace host {

class StageWindow;

class AlertPanel final : public QWidget {
public:
    /// Shows itself. `onAnswer` gets the button's number.
    AlertPanel(StageWindow& window, NativeAlert alert, std::function<void(int)> onAnswer);

    /// In the window's coordinates.
    [[nodiscard]] QRectF buttonArea(int index) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Layout;

    [[nodiscard]] Layout arrange() const;
    [[nodiscard]] std::optional<int> buttonAt(QPointF point) const;
    [[nodiscard]] int buttonCount() const { return static_cast<int>(alert.buttons.size()); }
    void paintButton(QPainter& painter, const Layout& layout, int index) const;

    StageWindow& window;
    NativeAlert alert;
    std::function<void(int)> onAnswer;
    std::optional<int> pressed;
    std::optional<int> chosen;  // with the keyboard; none at first, so that a slapped key answers nothing
};

}  // namespace host
