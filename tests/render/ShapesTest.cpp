// What the renderer paints, held against Qt's painting of the same art, fills, pictures and masks.
#include "render/Conversions.h"
#include "stage/Art.h"
#include "stage/Container.h"
#include "stage/Graphics.h"
#include "stage/Shape.h"
#include "support/HostTest.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace {

/// Without curves, for which Qt is the coarser of the two.
const std::string drawings[] = {
    "<path d='M50 5 95 50 60 95 5 70Z' fill='#f80' stroke='#204' stroke-width='3'/>",
    "<path d='M50 2 79 90 2 35H98L21 90Z' fill-rule='evenodd'/>",
    "<path d='M50 2 79 90 2 35H98L21 90Z' fill-rule='nonzero' fill='#08f' fill-opacity='.5'/>",
    "<path d='M0 40 100 41 100 43ZM10 0 11 100 13 100Z'/>",
    "<path d='M9 90 30 9 90 80' fill='none' stroke='#000' stroke-width='6' stroke-dasharray='20 9'/>",
    "<g transform='rotate(20 50 50) scale(1 .5)' opacity='.7'><rect x='20' y='20' width='60' height='99'/></g>",
    std::string("<defs><linearGradient id='g'><stop offset='0' stop-color='#f00'/><stop offset='1' stop-color='#00f'/>")
        + "</linearGradient></defs><rect width='100' height='100' fill='url(#g)'/><path d='M40 40H60V60Z'/>",
    std::string("<defs><radialGradient id='g' cx='.5' cy='.5' r='.5'><stop offset='0' stop-color='#f00'/>")
        + "<stop offset='1' stop-color='#00f'/></radialGradient></defs><rect width='100' height='100' fill='url(#g)'/>",
};

/// Its corners are round, which Qt flattens a little more coarsely than lines need. The pen grows with the drawing.
const std::string roundPen =
    "<g transform='scale(2)'><path d='M5 5H45L25 45Z' fill='#0f0' stroke='#00f' stroke-width='4' "
    "stroke-linejoin='round'/></g>";

/// Whole, over the top left corner, over the bottom right one, and far beyond all four sides.
const stage::Pose poses[] = {
    {.x = 20.3, .y = 90.7, .scaleX = 5, .scaleY = 5},
    {.x = 200, .y = -300, .scaleX = -6, .scaleY = 7, .rotation = 11, .alpha = 0.6},
    {.x = 350, .y = 650, .scaleX = 5, .scaleY = 5, .rotation = 30},
    {.x = -400, .y = -100, .scaleX = 13, .scaleY = 13},
};

/// Within what two ways of smoothing edges make of the same shape.
void expectAlike(const platform::Image& ours, const QImage& theirs, const std::string& what, int mostOnAnEdge = 24)
{
    constexpr int mostOnAverage = 1;
    const auto* bytes = reinterpret_cast<const uchar*>(ours.pixels.data());
    int worst = 0;
    long sum = 0;
    const uchar* expected = theirs.constBits();
    for (qsizetype index = 0, count = theirs.sizeInBytes(); index < count; ++index) {
        const int difference = std::abs(bytes[index] - expected[index]);
        worst = std::max(worst, difference);
        sum += difference;
    }
    EXPECT_LE(worst, mostOnAnEdge) << what;
    EXPECT_LE(sum, mostOnAverage * theirs.sizeInBytes()) << what;
}

class Shapes : public support::HostTest {
protected:
    /// Paints over white with the pose's matrix, the whole fading by the pose's alpha.
    QImage paintedByQt(const std::function<void(QPainter&)>& paint, const stage::Pose& pose)
    {
        QImage layer(setup.width, setup.height, QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        if (QPainter painter(&layer); painter.isActive()) {
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            painter.setTransform(render::toQt(pose.matrix()));
            paint(painter);
        }
        QImage picture = layer.copy();
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setOpacity(pose.alpha);
        painter.drawImage(0, 0, layer);
        return picture;
    }

    QImage paintedByQt(const std::string& svg, const stage::Pose& pose)
    {
        return paintedByQt(
            [&](QPainter& painter) {
                painter.setRenderHints({});  // as an SVG asks
                QSvgRenderer(QByteArray::fromStdString(svg)).render(&painter, QRectF(0, 0, 100, 100));
            },
            pose);
    }

    stage::DisplayObjectPtr art(const std::string& bytes)
    {
        return std::make_shared<stage::Art>(stage::ArtSymbol{*host().stage().graphics().decodePicture(bytes)});
    }

    /// Puts the object alone on the stage, and the mask beside it.
    platform::Image paintedByUs(const stage::DisplayObjectPtr& object, const stage::Pose& pose,
                                const stage::DisplayObjectPtr& mask = nullptr)
    {
        object->setPosition(pose.x, pose.y);
        object->setScaleX(pose.scaleX);
        object->setScaleY(pose.scaleY);
        object->setRotation(pose.rotation);
        object->setAlpha(pose.alpha);
        host().stage().removeAllChildren();
        host().stage().addChild(object);
        if (mask) {
            host().stage().addChild(mask);
            object->setMask(mask);
        }
        return host().paint();
    }

    platform::Image paintedByUs(const std::string& svg, const stage::Pose& pose) { return paintedByUs(art(svg), pose); }
};

/// Four colours, and a corner that lets half through.
std::string pngOfQuarters()
{
    QImage image(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           std::array<QRgb, 4>{0xffff0000, 0xff0000ff, 0xff00c000, 0x80ff8000}[(y / 15) * 2 + x / 20]);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

TEST_F(Shapes, LookAsQtPaintsThem)
{
    for (const std::string& drawing : drawings) {
        for (const stage::Pose& pose : poses) {
            const std::string svg = "<svg viewBox='0 0 100 100'>" + drawing + "</svg>";
            expectAlike(paintedByUs(svg, pose), paintedByQt(svg, pose), drawing + " at " + std::to_string(pose.x));
        }
    }
    for (const stage::Pose& pose : poses) {
        const std::string svg = "<svg viewBox='0 0 100 100'>" + roundPen + "</svg>";
        expectAlike(paintedByUs(svg, pose), paintedByQt(svg, pose), "a round pen at " + std::to_string(pose.x), 40);
    }
}

TEST_F(Shapes, FillsPicturesAndMasksLookAsQtPaintsThem)
{
    struct Look {
        std::string what;
        std::function<stage::DisplayObjectPtr()> object;
        std::function<void(QPainter&)> paint;  // the same, as Qt paints it
        std::function<stage::DisplayObjectPtr()> mask;
    };
    const auto fill = [](stage::Color color, double radius) {
        return [=] { return std::make_shared<stage::Shape>(stage::RectSymbol{{-30, -20, 60, 40}, color, radius}); };
    };
    const auto qtFill = [](QRgb color, double radius) {
        return [=](QPainter& painter) {
            QPainterPath path;
            path.addRoundedRect(-30, -20, 60, 40, radius, radius);
            painter.fillPath(path, QColor::fromRgba(color));
        };
    };
    const std::string png = pngOfQuarters();
    const QImage quarters = QImage::fromData(QByteArray::fromStdString(png));
    const std::string disc = "<svg viewBox='0 0 100 100'><circle cx='50' cy='50' r='30'/></svg>";
    const Look looks[] = {
        {"a translucent rounded fill", fill(0x800060ff, 12), qtFill(0x800060ff, 12), {}},
        {"a translucent fill", fill(0x80ff2000, 0), qtFill(0x80ff2000, 0), {}},
        {"a picture",
         [&] { return art(png); },
         [&](QPainter& painter) {
             // Hard edged unless turned.
             painter.setRenderHint(QPainter::Antialiasing, painter.transform().isRotating());
             painter.drawImage(0, 0, quarters);
         },
         {}},
        {"a fill within a disc", fill(0xffff0000, 0),
         [&](QPainter& painter) {
             QPainterPath circle;
             circle.addEllipse(QPointF(200, 300), 30, 30);
             painter.fillPath(painter.transform().inverted().map(circle) & QPainterPath([] {
                                  QPainterPath box;
                                  box.addRect(-30, -20, 60, 40);
                                  return box;
                              }()),
                              QColor(Qt::red));
         },
         [&] {
             auto mask = art(disc);
             mask->setPosition(150, 250);
             return mask;
         }},
    };
    const stage::Pose placed[] = {
        {.x = 200, .y = 300, .scaleX = 2.5, .scaleY = 2, .rotation = 25},
        {.x = 200, .y = 300, .scaleX = 1.5, .scaleY = 1.5, .alpha = 0.7},  // upright fills meet whole pixels
    };
    for (const Look& look : looks) {
        for (const stage::Pose& pose : placed) {
            expectAlike(paintedByUs(look.object(), pose, look.mask ? look.mask() : nullptr),
                        paintedByQt(look.paint, pose), look.what + " turned by " + std::to_string(pose.rotation));
        }
    }
}

TEST_F(Shapes, ARingIsRoundToAFractionOfAPixel)
{
    const auto picture =
        paintedByUs("<svg viewBox='0 0 100 100'><circle r='40' fill='none' stroke='#000' stroke-width='4'/></svg>",
                    {.x = 200, .y = 480, .scaleX = 8, .scaleY = 8, .rotation = 10});
    double worst = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const double depth = 16 - std::abs(std::hypot(x + 0.5 - 200, y + 0.5 - 480) - 320);
            const double ink = 1 - qBlue(picture.pixels[y * picture.width + x]) / 255.0;
            worst = std::max(worst, std::abs(ink - std::clamp(depth + 0.5, 0.0, 1.0)));
        }
    }
    EXPECT_LT(worst, 0.3);
}

}  // namespace
