/*
 * Joins a Qt window to the stage. Input goes through `deliver`, which runs it in the app's loop
 * and then calls `refresh`; that asks the renderer what has changed and schedules a repaint of
 * just that region. Three measures meet here: `view` leads from stage units to screen pixels, and
 * the device pixel ratio from pixels to window units. `resizeEvent` works out `view`, on which
 * painting, pointer positions and `toWindow` all rest.
 */
#include "host/window/StageWindow.h"

#include "platform/EventLoop.h"
#include "render/Renderer.h"
#include "stage/Pointer.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr int mouseFinger = -1;  // no touch has that number
constexpr QSize smallestWindow{64, 64};

/// Rounded outwards.
QRegion scaled(const QRegion& region, double factor)
{
    // At a factor of 0.5 the pixels from 1 to 4 become 0.5 to 2, and so 0 to 2. Rounding inwards
    // would leave changed edges unpainted.
    QRegion result;
    for (const QRectF rect : region)
        result += QRectF(rect.topLeft() * factor, rect.size() * factor).toAlignedRect();
    return result;
}

// Turns away keys without text, such as the arrows, and those whose text is a control character,
// such as Tab. Only the first character is looked at.
bool isPrintable(const QString& text)
{
    return !text.isEmpty() && text.front().category() != QChar::Other_Control;
}

}  // namespace

StageWindow::StageWindow(stage::Stage& stage, render::Renderer& renderer)
    : stage(stage)
    , renderer(renderer)
    , paintListener(stage.paintWanted.connect(this, &StageWindow::refresh))
{
    setWindowTitle(QStringLiteral("Wobbet"));
    // Qt then does not clear the background, so `paintEvent` has to cover the whole region: the
    // bars itself, the rest through the renderer.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    setMinimumSize(smallestWindow);
    // The stage's size is taken as pixels: 640 wide at a ratio of 2 makes a window of 320 units.
    resize(QSize(stage.stageWidth(), stage.stageHeight()) / devicePixelRatio());
}

QRect StageWindow::toWindow(const stage::Rect& rect) const
{
    const stage::Rect pixels = view.map(rect);
    const double ratio = devicePixelRatio();
    return QRectF(pixels.x / ratio, pixels.y / ratio, pixels.width / ratio, pixels.height / ratio).toRect();
}

QRect StageWindow::stageArea() const
{
    return toWindow({0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())});
}

void StageWindow::deliver(const std::function<void()>& input)
{
    platform::loop().dispatch(input);
    refresh();
}

void StageWindow::refresh()
{
    // The renderer answers in pixels, while Qt's `update` takes window units.
    update(scaled(renderer.update(stage, view), 1 / devicePixelRatio()));
    followEditing();
}

void StageWindow::followEditing()
{
    const bool editing = stage.editedField() != nullptr;
    // The attribute also serves as the memory of the last state, so the input method is disturbed
    // only when editing starts or ends.
    if (editing == testAttribute(Qt::WA_InputMethodEnabled))
        return;
    setAttribute(Qt::WA_InputMethodEnabled, editing);
    QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    QGuiApplication::inputMethod()->setVisible(editing);
}

void StageWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // What lies outside the stage when the window has other proportions.
    for (const QRect& bar : event->region() - stageArea())
        painter.fillRect(bar, Qt::black);
    // The renderer counts in pixels, which may be finer than the window's units.
    painter.scale(1 / devicePixelRatio(), 1 / devicePixelRatio());
    renderer.paint(painter, scaled(event->region(), devicePixelRatio()));
}

void StageWindow::resizeEvent(QResizeEvent* /*event*/)
{
    const QSizeF pixels = size() * devicePixelRatio();
    // The smaller ratio lets the whole stage fit. A stage of 320 x 480 in 1000 x 960 pixels gets
    // min(3.125, 2) = 2 and is moved right by (1000 - 640) / 2 = 180. The shift is rounded so that
    // the stage starts on a whole pixel.
    const double scale = std::min(pixels.width() / stage.stageWidth(), pixels.height() / stage.stageHeight());
    view = {.a = scale,
            .d = scale,
            .tx = std::round((pixels.width() - scale * stage.stageWidth()) / 2),
            .ty = std::round((pixels.height() - scale * stage.stageHeight()) / 2)};
    // Only after `view` is set, since both the renderer and those who ask `toWindow` on `refitted`
    // depend on it.
    refresh();
    refitted.notify();
}

void StageWindow::closeEvent(QCloseEvent* event)
{
    // An ignored close event leaves the window open; what happens next is up to the listeners of
    // `closeRequested`.
    event->ignore();
    closeRequested.notify();
}

void StageWindow::showEvent(QShowEvent* /*event*/)
{
    // The native window need not exist before the first show. Installing the same filter again on
    // a later show does not double it.
    windowHandle()->installEventFilter(this);
}

bool StageWindow::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // The back key is the app's, also while a page or an alert has the keyboard.
    const auto* press = event->type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(event) : nullptr;
    // Only presses of these two keys are caught. Returning true above the widgets keeps such a
    // press from also reaching `event`, which would take it a second time.
    if (!press || (press->key() != Qt::Key_Escape && press->key() != Qt::Key_Back))
        return false;
    takeKey(*press);
    return true;
}

bool StageWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        takeMouse(static_cast<const QMouseEvent&>(*event));
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        takeTouch(static_cast<const QTouchEvent&>(*event));
        break;
    case QEvent::TouchCancel:
        deliver([this] { stage.pointer().cancel(); });
        break;
    // Taken before QWidget::event can use Tab to move the focus.
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        takeKey(static_cast<const QKeyEvent&>(*event));
        break;
    case QEvent::ScreenChangeInternal:  // the new screen's pixels may be finer or coarser
        // `resizeEvent` does not look at its argument, so null will do.
        resizeEvent(nullptr);
        return QWidget::event(event);
    default:
        return QWidget::event(event);
    }
    event->accept();
    return true;
}

void StageWindow::takeMouse(const QMouseEvent& event)
{
    // Each button is a finger, because a small hand presses whichever it finds.
    const bool isMove = event.type() == QEvent::MouseMove;
    // The buttons held apart from the one this event is about. A press or release counts only if
    // there are none, and a move only if there are some. Left down, right down, right up, left up
    // thus gives one press and one release, and moving with no button held gives nothing.
    const bool othersDown = (event.buttons() & ~event.button()) != Qt::NoButton;
    if (isMove != othersDown)
        return;
    // The second press of a double click comes as a double click alone, whose point counts as stationary.
    const auto phase = event.type() == QEvent::MouseButtonRelease ? QEventPoint::Released
                       : isMove                                   ? QEventPoint::Updated
                                                                  : QEventPoint::Pressed;
    movePointer(event.points().front(), mouseFinger, phase);
}

void StageWindow::takeTouch(const QTouchEvent& event)
{
    // One event carries all fingers; those that are stationary match none of the phases in
    // `movePointer` and change nothing.
    for (const QEventPoint& point : event.points())
        movePointer(point, point.id(), point.state());
}

void StageWindow::movePointer(const QEventPoint& point, int finger, QEventPoint::State phase)
{
    const QPointF pixel = point.position() * devicePixelRatio();
    // A `view` that cannot be inverted, as with a scale of 0, falls back to the identity.
    const stage::Point place = view.inverse().value_or(stage::Matrix{}).map(stage::Point{pixel.x(), pixel.y()});
    // Qt gives a second finger to whoever has the first, also where an alert or a page lies in between.
    const bool isOnStage = stageArea().contains(point.position().toPoint()) && !childAt(point.position().toPoint());
    // Only a press has to be on the stage. Moves and releases are passed on from anywhere, so a
    // drag that leaves the stage can still end.
    deliver([&] {
        if (phase == QEventPoint::Pressed && isOnStage)
            stage.pointer().down(place, finger);
        else if (phase == QEventPoint::Updated)
            stage.pointer().move(place, finger);
        else if (phase == QEventPoint::Released)
            stage.pointer().up(place, finger);
    });
}

void StageWindow::takeKey(const QKeyEvent& event)
{
    deliver([&] {
        // While a field is edited, presses type, repeats included. Releases go to `keyChanged`
        // even then, so a key that was already down when editing began is still seen to go up.
        if (event.type() == QEvent::KeyPress && stage.editedField())
            edit(event);
        else if (!event.isAutoRepeat())
            keyChanged.notify(event);
    });
}

void StageWindow::edit(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        stage.eraseCharacter();
        break;
    case Qt::Key_Back:  // puts the keyboard away, as on a phone
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Editing ends here, and the `refresh` at the end of `deliver` then hides the keyboard
        // through `followEditing`.
        stage.setFocus(nullptr);
        break;
    default:
        if (isPrintable(event.text()))
            stage.typeText(event.text().toStdString());
    }
}

void StageWindow::inputMethodEvent(QInputMethodEvent* event)
{
    // The start counts from the caret, so it is negative for text before it. A start of -3 with a
    // length of 2 erases 2 characters, with a length of 5 only 3, and a start of 0 none.
    deliver([&] {
        // The caret is always at the end, so only text before it can be replaced.
        for (int erased = 0; erased < std::min(event->replacementLength(), -event->replacementStart()); ++erased)
            stage.eraseCharacter();
        if (isPrintable(event->commitString()))
            stage.typeText(event->commitString().toStdString());
    });
}

QVariant StageWindow::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // While a field is edited, its whole rectangle is given as that of the caret. Other queries,
    // the hints aside, are left to QWidget.
    const auto field = stage.editedField();
    if (field && query == Qt::ImCursorRectangle)
        return toWindow(field->bounds(stage));
    // Words are committed letter by letter, since a field cannot show one that is still being composed.
    if (query == Qt::ImHints)
        return static_cast<int>(Qt::ImhNoPredictiveText);
    return QWidget::inputMethodQuery(query);
}

}  // namespace host
