// The X server that these tests start for themselves, and a user's hands and eyes on it.
#pragma once

#include <QImage>
#include <QProcess>

#include <functional>
#include <memory>

class QWidget;

namespace desktop {

/// Runs Qt's event loop until the condition holds, and returns whether it came to that.
[[nodiscard]] bool until(const std::function<bool()>& condition);

/// A program that ends with the tests, however they end.
std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments);

/// Runs xdotool, and returns what it printed.
QString xdotool(const QStringList& arguments);

/// Returns when the window has had the click.
void click(const QWidget& window, QPoint point);
void pressKey(const QString& name);

/// As the X server has it.
QImage pictureOf(const QWidget& window);
QColor colorAt(const QWidget& window, QPoint point);

/// Where the variable WOBBET_PICTURES names a folder, leaves the window's picture there to be looked at.
void keepPicture(const QWidget& window, const QString& name);

}  // namespace desktop
