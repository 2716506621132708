// Paints drawings from rasters that are made once and kept, the least recently used going when memory is short.
#pragma once

#include "render/Drawing.h"

#include <QCache>
#include <QImage>

namespace render {

class RasterCache {
public:
    RasterCache();

    /// For art that stands still or only travels: a raster of exactly this scale and turn, copied to whole pixels. It
    /// is made in tiles as they come into sight, and a tile of one colour is kept as that colour, so that a
    /// screen-sized background costs little.
    void paintSteady(QPainter& painter, const Drawing& drawing, const QTransform& transform, const QRect& area);

    /// For art that is turning or changing size: one raster serves a range of scales, and is resampled.
    void paintChanging(QPainter& painter, const Drawing& drawing, const QTransform& transform, const QRect& area);

private:
    struct Key {
        std::size_t drawing;
        QTransform shape;  // without translation
        QRect part;        // of the mapped drawing

        bool operator==(const Key&) const = default;
        friend std::size_t qHash(const Key& key, std::size_t seed)
        {
            return qHashMulti(seed, key.drawing, key.shape, key.part);
        }
    };

    struct Raster {
        QImage pixels;  // null when all are `color`
        QColor color;
    };

    Raster rasterOf(const Drawing& drawing, const QTransform& shape, const QRect& part);

    QCache<Key, Raster> rasters;
};

}  // namespace render
