// The window. It shows the stage as large as fits, repaints only what has changed, and passes on fingers and typing.
#pragma once

#include "platform/Signal.h"
#include "stage/Matrix.h"

#include <QEventPoint>
#include <QWidget>

class QTouchEvent;

namespace render {
class Renderer;
}
namespace stage {
class Stage;
}

namespace host {

class StageWindow final : public QWidget {
public:
    StageWindow(stage::Stage& stage, render::Renderer& renderer);

    /// Where a rectangle of the stage lies in the window.
    [[nodiscard]] QRect toWindow(const stage::Rect& rect) const;
    [[nodiscard]] QRect stageArea() const;

    /// Runs something as an event, and shows its outcome without waiting for the next tick.
    void deliver(const std::function<void()>& input);

    /// The stage's place in the window has changed.
    platform::Signal<> refitted;
    /// A key that went down or up and was not taken for typing.
    platform::Signal<const QKeyEvent&> keyChanged;
    platform::Signal<> closeRequested;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    void refresh();
    void followEditing();
    void takeMouse(const QMouseEvent& event);
    void takeTouch(const QTouchEvent& event);
    void takeKey(const QKeyEvent& event);
    void movePointer(const QEventPoint& point, int finger, QEventPoint::State phase);
    void edit(const QKeyEvent& event);

    stage::Stage& stage;
    render::Renderer& renderer;
    stage::Matrix view;  // from the stage to the screen's own pixels, which may be finer than the window's units
    platform::Handle paintListener;
};

}  // namespace host
