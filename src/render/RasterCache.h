// Drawings kept as pixels at the scale and rotation at which they are shown, so that while a drawing only moves or
// fades its outlines need not be filled again.
#pragma once

#include "render/Canvas.h"
#include "render/DrawList.h"

#include <unordered_map>

namespace render {

/// Some of a drawing's pixels, premultiplied, and the place on the screen of their top left corner.
struct Raster {
    QImage image;
    QPoint corner;
    bool isOpaque = false;  // in every pixel
};

class RasterCache {
public:
    /// What all the rasters together may take, in bytes.
    explicit RasterCache(qsizetype budget = qsizetype{12} << 20);

    /// Notes what the next frame shows. When the whole screen changed, as when a scene gives way to the next, the
    /// rasters of drawings that it does not show are let go.
    void noteShown(const DrawList& items, bool wholeScreenChanged);

    /// The rasters of the item's drawing as it is shown that cover `part` of the screen, made now if it has not moved
    /// since the last frame. None while it moves without one at hand, and while its scale or rotation changes from
    /// frame to frame, as a growing shape's or a breathing character's does: it is then painted from its outlines. A
    /// drawing larger than two tiles is kept in tiles, and only those that are painted are made. None either when a
    /// tile would not fit in the budget beside those that this frame shows.
    std::vector<Raster> find(const DrawItem& item, const std::shared_ptr<const Drawing>& drawing, const QRect& part);

    /// Lets go of rasters beyond the budget, the least recently shown first, and of those of drawings that are gone.
    void trim();

    [[nodiscard]] qsizetype size() const { return bytes; }

private:
    struct Entry {
        std::weak_ptr<const Drawing> drawing;
        const Drawing* key;    // the same, while it lasts
        stage::Matrix matrix;  // at which it was made
        QRect tile;            // of the drawing at that matrix, on the screen
        QImage image;
        unsigned shown;  // the last frame
        bool isOpaque;
    };

    /// Where an item was shown.
    struct Placement {
        const Drawing* drawing;
        stage::Matrix matrix;
        bool resting = false;  // as it was in the frame before

        [[nodiscard]] bool isLike(const Placement& other) const
        {
            return drawing == other.drawing && matrix == other.matrix;
        }
    };

    /// The matrix of rasters that show the drawing as `matrix` does once moved by whole pixels, if there are any.
    std::optional<stage::Matrix> madeFor(const Drawing& drawing, const stage::Matrix& matrix);
    /// The raster of a tile of the drawing, made if need be, or none if it would not fit in the budget.
    Entry* rasterOf(const std::shared_ptr<const Drawing>& drawing, const stage::Matrix& matrix, const QRect& tile);
    /// Lets go of the least recently shown rasters until the rest take at most `limit`, except those shown since
    /// frame `spared`.
    void evict(qsizetype limit, unsigned spared);
    void forget(std::vector<Entry>& list, std::vector<Entry>::iterator& entry);
    template <typename Test>
    void forgetAll(const Test& test);

    qsizetype budget;
    qsizetype bytes = 0;
    unsigned frame = 0;
    std::unordered_map<const Drawing*, std::vector<Entry>> entries;
    std::unordered_map<std::uint64_t, Placement> placed;
    Canvas canvas;  // on which rasters are made
};

}  // namespace render
