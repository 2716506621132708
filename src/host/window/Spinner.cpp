/*
 * Draws a ring of fading dots on a rounded tile and turns it one dot further at each tick of a
 * timer. The tick only moves `brightestDot` and asks for a repaint; `paintEvent` draws everything
 * from that number.
 */
#include "host/window/Spinner.h"

#include <QPainter>

namespace host {

namespace {

constexpr int dotCount = 10;
constexpr platform::Milliseconds stepInterval{90};
constexpr int tilesAcrossStage = 4;
constexpr QRgb tileColor = 0xd03d2c4e;

// In widths of the tile.
constexpr double cornerRadius = 0.24;
constexpr double ringRadius = 0.26;
constexpr double dotRadius = 0.05;

}  // namespace

Spinner::Spinner(QWidget& window)
    : QWidget(&window)
    , turning(platform::every(stepInterval, [this] {
        brightestDot = (brightestDot + 1) % dotCount;
        update();
    }))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    show();
}

void Spinner::centerIn(const QRect& area)
{
    // A quarter of the area's width on both sides: 80 for an area 320 wide.
    QRect tile(0, 0, area.width() / tilesAcrossStage, area.width() / tilesAcrossStage);
    tile.moveCenter(area.center());
    setGeometry(tile);
}

void Spinner::paintEvent(QPaintEvent* /*event*/)
{
    constexpr double degreesPerDot = 360.0 / dotCount;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // From here on the tile is 1 by 1, so the radii above hold at any size.
    painter.scale(width(), height());
    // `fromRgba` keeps the colour's alpha, which QColor's constructor from a QRgb ignores.
    painter.setBrush(QColor::fromRgba(tileColor));
    painter.drawRoundedRect(QRectF(0, 0, 1, 1), cornerRadius, cornerRadius);

    painter.translate(0.5, 0.5);
    painter.rotate(brightestDot * degreesPerDot);
    painter.setBrush(Qt::white);
    // Starts with the brightest dot at full opacity and goes back anticlockwise in steps of 36°,
    // down to 0.1, so the tail trails behind the turn.
    for (int dot = dotCount; dot > 0; --dot) {
        painter.setOpacity(static_cast<double>(dot) / dotCount);
        painter.drawEllipse(QPointF(0, -ringRadius), dotRadius, dotRadius);
        painter.rotate(-degreesPerDot);
    }
}

}  // namespace host
