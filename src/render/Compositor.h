// Paints draw lists a band of the screen at a time. A band fits the processor's cache, so that painting the same pixel
// many times over costs little, and the screen's own memory is written once.
#pragma once

#include "render/Canvas.h"
#include "render/DrawList.h"
#include "render/RasterCache.h"

namespace render {

class Compositor {
public:
    /// Replaces that area of the painter's device with the items, over white. Drawings come from `rasters` where it
    /// has them; without it, every one is painted from its outlines.
    void paint(QPainter& painter, const DrawList& items, const QRect& area, RasterCache* cache = nullptr);

    bool smoothPictures = true;

private:
    void paint(const DrawItem& item, const QRect& part);
    /// From its rasters, if there are any.
    void paintContent(Canvas& canvas, const DrawItem& item, const std::vector<Raster>& pieces, const QRect& part,
                      double opacity) const;

    RasterCache* rasters = nullptr;
    Canvas band;
    Canvas layer;  // for an item that is masked, or that fades as a whole
};

}  // namespace render
