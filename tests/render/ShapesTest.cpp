// Our own filling of shapes, held against Qt's painting of the same SVG.
#include "render/Conversions.h"
#include "stage/Art.h"
#include "stage/Graphics.h"
#include "support/HostTest.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

const std::string drawings[] = {
    "<circle cx='50' cy='50' r='45' fill='#f80' stroke='#204' stroke-width='3'/>",
    "<path d='M50 2 79 90 2 35H98L21 90Z' fill-rule='evenodd'/>",
    "<path d='M50 2 79 90 2 35H98L21 90Z' fill-rule='nonzero' fill='#08f' fill-opacity='.5'/>",
    "<path d='M0 40 100 41 100 43ZM10 0 11 100 13 100Z'/>",
    "<path d='M9 90C0 0 99 0 90 90' fill='none' stroke='#000' stroke-width='6' stroke-dasharray='20 9'/>",
    "<g transform='rotate(20 50 50) scale(1 .5)' opacity='.7'><rect x='20' y='20' width='60' height='99' rx='9'/></g>",
    "<defs><radialGradient id='g'><stop stop-color='#f00'/><stop offset='1' stop-color='#00f'/></radialGradient></defs>"
    "<rect width='100' height='100' fill='url(#g)'/><circle cx='50' cy='50' r='9'/>",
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
    // Both put lines in the place of curves, though not the same ones, so an edge may differ by part of a pixel.
    constexpr int mostOnAnEdge = 160;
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

}  // namespace
