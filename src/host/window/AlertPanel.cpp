#include "host/window/AlertPanel.h"

#include "host/window/StageWindow.h"

#include <QKeyEvent>
#include <QPainter>

#include <utility>

namespace host {

namespace {

// Lengths are in units of which the stage is `stageUnits` wide.
constexpr double stageUnits = 320;
constexpr double cardWidth = 272;
constexpr double cardRadius = 22;
constexpr double padding = 20;
constexpr double gap = 10;
constexpr double buttonHeight = 44;
constexpr double textWidth = cardWidth - 2 * padding;
constexpr int titleSize = 19;
constexpr int messageSize = 15;
constexpr int buttonTextSize = 15;

constexpr QRgb veil = 0xa0241a30;
constexpr QRgb ink = 0xff3d2c4e;
constexpr QRgb accent = 0xff7552ad;
constexpr QRgb paleAccent = 0xffece5f7;

QFont lettering(int size, bool bold)
{
    QFont font(QStringLiteral("Andika"));
    font.setPixelSize(size);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

constexpr int wrapped = Qt::AlignCenter | Qt::TextWordWrap;

/// The place of a paragraph that begins at `top`.
QRectF paragraph(const std::string& text, const QFont& font, double top)
{
    const QRectF column(padding, top, textWidth, 0);
    const double height = QFontMetricsF(font).boundingRect(column, wrapped, QString::fromStdString(text)).height();
    return {padding, top, textWidth, text.empty() ? 0 : height};
}

}  // namespace

struct AlertPanel::Layout {
    QRectF card;
    QRectF title;
    QRectF message;
    std::vector<QRectF> buttons;
    QTransform toWindow;
};

AlertPanel::AlertPanel(StageWindow& window, NativeAlert alert, std::function<void(int)> onAnswer)
    : QWidget(&window)
    , window(window)
    , alert(std::move(alert))
    , onAnswer(std::move(onAnswer))
{
    setAttribute(Qt::WA_NoMousePropagation);
    setAccessibleName(QString::fromStdString(this->alert.title));
    setAccessibleDescription(QString::fromStdString(this->alert.message));
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(window.rect());
    show();
    setFocus();
}

AlertPanel::Layout AlertPanel::arrange() const
{
    Layout layout;
    layout.title = paragraph(alert.title, lettering(titleSize, true), padding - gap / 2);
    layout.message = paragraph(alert.message, lettering(messageSize, false), layout.title.bottom() + gap / 2);

    // One above the other, which leaves room for the longest translation.
    double top = layout.message.bottom() + padding - gap / 2;
    for (int index = 0; index < buttonCount(); ++index, top += buttonHeight + gap)
        layout.buttons.emplace_back(padding, top, textWidth, buttonHeight);
    layout.card = {0, 0, cardWidth, top - gap + padding};

    const QRectF area = window.stageArea();
    const double scale = std::min(area.width() / stageUnits, area.height() / (layout.card.height() + 2 * padding));
    layout.toWindow.translate(area.center().x(), area.center().y()).scale(scale, scale);
    layout.toWindow.translate(-layout.card.center().x(), -layout.card.center().y());
    return layout;
}

QRectF AlertPanel::buttonArea(int index) const
{
    const Layout layout = arrange();
    return layout.toWindow.mapRect(layout.buttons.at(static_cast<std::size_t>(index)));
}

std::optional<int> AlertPanel::buttonAt(QPointF point) const
{
    for (int index = 0; index < buttonCount(); ++index) {
        if (buttonArea(index).contains(point))
            return index;
    }
    return std::nullopt;
}

void AlertPanel::paintEvent(QPaintEvent* /*event*/)
{
    const Layout layout = arrange();
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(veil));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(layout.toWindow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(layout.card, cardRadius, cardRadius);

    painter.setPen(ink);
    painter.setFont(lettering(titleSize, true));
    painter.drawText(layout.title, wrapped | Qt::TextDontClip, QString::fromStdString(alert.title));
    painter.setFont(lettering(messageSize, false));
    painter.drawText(layout.message, wrapped | Qt::TextDontClip, QString::fromStdString(alert.message));
    for (int index = 0; index < buttonCount(); ++index)
        paintButton(painter, layout, index);
}

void AlertPanel::paintButton(QPainter& painter, const Layout& layout, int index) const
{
    constexpr int pressedShade = 120;  // percent
    constexpr double ringWidth = 3;
    const auto place = static_cast<std::size_t>(index);
    const QColor face(index == 0 ? accent : paleAccent);

    painter.setPen(chosen == index ? QPen(QColor(ink), ringWidth) : QPen(Qt::NoPen));
    painter.setBrush(pressed == index ? face.darker(pressedShade) : face);
    painter.drawRoundedRect(layout.buttons[place], buttonHeight / 2, buttonHeight / 2);
    painter.setPen(index == 0 ? QColor(Qt::white) : QColor(ink));
    painter.setFont(lettering(buttonTextSize, true));
    painter.drawText(layout.buttons[place], wrapped, QString::fromStdString(alert.buttons[place]));
}

bool AlertPanel::event(QEvent* event)
{
    // Qt would keep the tab key for itself, and move the focus out from under the alert.
    if (event->type() != QEvent::KeyPress)
        return QWidget::event(event);
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
}

void AlertPanel::mousePressEvent(QMouseEvent* event)
{
    pressed = buttonAt(event->position());
    update();
}

void AlertPanel::mouseReleaseEvent(QMouseEvent* event)
{
    update();
    if (const auto button = std::exchange(pressed, std::nullopt); button && button == buttonAt(event->position()))
        onAnswer(*button);
}

void AlertPanel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Up:
    case Qt::Key_Down:
        chosen = (chosen.value_or(-1) + 1) % buttonCount();
        update();
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (chosen || buttonCount() == 1)
            onAnswer(chosen.value_or(0));
        break;
    default:
        break;
    }
}

}  // namespace host
