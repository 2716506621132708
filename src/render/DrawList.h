// A display list flattened into what is to be painted, bottom first, in the pixels of the screen.
#pragma once

#include "render/Drawing.h"
#include "stage/DisplayObject.h"

#include <QRegion>

#include <variant>
#include <vector>

namespace render {

class Typesetter;

struct Fill {
    QRectF box;
    QRgb color = 0;
    double radius = 0;

    bool operator==(const Fill&) const = default;
};

struct Pixels {
    std::shared_ptr<platform::Image> image;
    unsigned revision = 0;

    bool operator==(const Pixels&) const = default;
};

struct DrawItem {
    std::uint64_t id = 0;  // the same from one frame to the next
    std::variant<std::shared_ptr<const Drawing>, Fill, Pixels> content;
    stage::Matrix matrix;
    double opacity = 1;
    QRect area;         // the pixels that it may touch, within its masks
    QPainterPath mask;  // empty unless a mask is more than a rectangle

    bool operator==(const DrawItem&) const = default;
};

using DrawList = std::vector<DrawItem>;

/// A fill with square corners whose sides stay level with the screen's, so that whole pixels cover it exactly.
inline bool isUprightRectangle(const DrawItem& item)
{
    const auto* fill = std::get_if<Fill>(&item.content);
    return fill && fill->radius == 0 && item.matrix.b == 0 && item.matrix.c == 0;
}

/// What shows of `top` within `screen`, with `view` in place of its own matrix. `edited` gets a caret.
DrawList flatten(const stage::DisplayObject& top, const stage::Matrix& view, const QRect& screen,
                 Typesetter& typesetter, const stage::DisplayObject* edited = nullptr);

/// The part of the screen on which the two lists differ.
QRegion compare(const DrawList& previous, const DrawList& next);

}  // namespace render
