// Our own filling of shapes, held against Qt's painting of the same SVG.
#include "render/Conversions.h"
#include "stage/Art.h"
#include "stage/Graphics.h"
#include "support/HostTest.h"

#include <QPainter>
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
    std::string("<defs><radialGradient id='g'><stop stop-color='#f00'/><stop offset='1' stop-color='#00f'/>")
        + "</radialGradient></defs><rect width='100' height='100' fill='url(#g)'/><path d='M40 40H60V60Z'/>",
};

/// Whole, over the top left corner, over the bottom right one, and far beyond all four sides.
const stage::Pose poses[] = {
    {.x = 20.3, .y = 90.7, .scaleX = 5, .scaleY = 5},
    {.x = 200, .y = -300, .scaleX = -6, .scaleY = 7, .rotation = 11, .alpha = 0.6},
    {.x = 350, .y = 650, .scaleX = 5, .scaleY = 5, .rotation = 30},
    {.x = -400, .y = -100, .scaleX = 13, .scaleY = 13},
};

class Shapes : public support::HostTest {
protected:
    /// The drawing fades as a whole.
    QImage paintedByQt(const std::string& svg, const stage::Pose& pose)
    {
        QImage layer(setup.width, setup.height, QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        if (QPainter painter(&layer); painter.isActive()) {
            painter.setTransform(render::toQt(pose.matrix()));
            QSvgRenderer(QByteArray::fromStdString(svg)).render(&painter, QRectF(0, 0, 100, 100));
        }
        QImage picture = layer.copy();
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setOpacity(pose.alpha);
        painter.drawImage(0, 0, layer);
        return picture;
    }

    platform::Image paintedByUs(const std::string& svg, const stage::Pose& pose)
    {
        const auto art = std::make_shared<stage::Art>(stage::ArtSymbol{*host().stage().graphics().decodePicture(svg)});
        art->setPosition(pose.x, pose.y);
        art->setScaleX(pose.scaleX);
        art->setScaleY(pose.scaleY);
        art->setRotation(pose.rotation);
        art->setAlpha(pose.alpha);
        host().stage().removeAllChildren();
        host().stage().addChild(art);
        return host().paint();
    }
};

TEST_F(Shapes, LookAsQtPaintsThem)
{
    constexpr int mostOnAnEdge = 24;
    constexpr int mostOnAverage = 1;
    for (const std::string& drawing : drawings) {
        for (const stage::Pose& pose : poses) {
            const std::string svg = "<svg viewBox='0 0 100 100'>" + drawing + "</svg>";
            const platform::Image ours = paintedByUs(svg, pose);
            const QImage theirs = paintedByQt(svg, pose);
            const auto* bytes = reinterpret_cast<const uchar*>(ours.pixels.data());
            int worst = 0;
            long sum = 0;
            const uchar* expected = theirs.constBits();
            for (qsizetype index = 0, count = theirs.sizeInBytes(); index < count; ++index) {
                const int difference = std::abs(bytes[index] - expected[index]);
                worst = std::max(worst, difference);
                sum += difference;
            }
            EXPECT_LE(worst, mostOnAnEdge) << drawing << " at " << pose.x;
            EXPECT_LE(sum, mostOnAverage * theirs.sizeInBytes()) << drawing << " at " << pose.x;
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
