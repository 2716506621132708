/*
 * Sketches a web page or an alert with Qt's rich text, using one layout routine for both. Text is
 * laid out in units of which 360 span the screen and then scaled, so the proportions are the same
 * at every screen size. Starting Qt and saving a picture as PNG are here as well.
 */
#include "host/headless/Pictures.h"

#include "host/device/QtLog.h"
#include "render/Conversions.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTextDocument>

#include <array>

namespace host {

namespace {

constexpr double pageWidth = 360;  // layout units across the screen
constexpr int letterSize = 15;     // layout units

/// Lays out rich text as wide as `box`, on white, and paints it at the box's top or in its middle.
void sketch(platform::Image& screen, QRectF box, const QString& html, bool centered)
{
    // On a screen 540 wide this is 1.5, so letters of 15 units come out 22.5 pixels high.
    const double zoom = screen.width / pageWidth;
    QFont font("Andika");
    font.setPixelSize(letterSize);
    QTextDocument page;
    page.setDefaultFont(font);
    page.setDocumentMargin(letterSize);
    page.setHtml(html);
    page.setTextWidth(box.width() / zoom);

    QImage target = render::viewOf(screen);
    QPainter painter(&target);
    if (centered) {
        // Shrinks the box to the height of its text: in a box 960 high, text of 300 pixels leaves
        // 330 above and below. The dimming must come before the white fill, or it would darken the
        // sheet too.
        const double spare = (box.height() - page.size().height() * zoom) / 2;
        box.adjust(0, spare, 0, -spare);
        painter.fillRect(target.rect(), QColor(0, 0, 0, 128));
    }
    painter.fillRect(box, Qt::white);
    painter.translate(box.topLeft());
    painter.scale(zoom, zoom);
    page.drawContents(&painter, QRectF(QPointF(), box.size() / zoom));
}

}  // namespace

void startQtOffscreen()
{
    // Static because Qt keeps references to the count and the arguments for as long as the
    // application object lives.
    static std::array<std::string, 3> words{"wobbet", "-platform", "offscreen"};
    static std::array arguments{words[0].data(), words[1].data(), words[2].data()};
    static int count = arguments.size();
    if (QCoreApplication::instance())
        return;
    quietenQt();
    new QGuiApplication(count, arguments.data());
}

void sketchWebView(platform::Image& screen, const platform::Rect& viewport, const std::string& html)
{
    sketch(screen, render::toQt(viewport), QString::fromStdString(html), false);
}

void sketchAlert(platform::Image& screen, const NativeAlert& alert)
{
    // The texts are plain, but `setHtml` reads markup, so a `<` in a message would otherwise be
    // lost or change the layout.
    const auto escaped = [](const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); };
    QString html = "<b>" + escaped(alert.title) + "</b><p>" + escaped(alert.message) + "</p><p align=right>";
    for (const auto& button : alert.buttons)
        html += " [ " + escaped(button) + " ]";
    // A tenth on each side: 54 pixels of 540, which leaves a sheet 432 wide.
    const double margin = screen.width / 10.0;
    sketch(screen, QRectF(margin, 0, screen.width - 2 * margin, screen.height), html, true);
}

bool savePng(platform::Image picture, const std::filesystem::path& file)
{
    // A failure to make the folder is not reported here; saving then fails and returns false.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    return render::viewOf(picture).convertToFormat(QImage::Format_RGB32).save(QString::fromStdString(file), "png");
}

}  // namespace host
