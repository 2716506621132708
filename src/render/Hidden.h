// What a display list shows none of: whatever lies wholly below something opaque, such as a still picture of the screen
// that hides a scene while the next one is built.
#pragma once

#include "render/DrawList.h"

#include <memory>
#include <optional>

namespace render {

class Hidden {
public:
    /// Leaves out of `items` what cannot be seen on `screen`, and returns how many were left out. Only what is opaque,
    /// unfaded, upright and large covers anything, so that a picture's pixels are looked at once and few items are
    /// held against each other.
    std::size_t drop(DrawList& items, const QRect& screen);

private:
    /// The pixels that it paints whole and opaque, if it covers enough of the screen to count.
    std::optional<QRect> coverOf(const DrawItem& item, const QRect& screen);
    [[nodiscard]] bool isOpaque(const Pixels& pixels);

    // The last picture looked at, which is mostly the only one large enough.
    std::weak_ptr<platform::Image> picture;
    unsigned revision = 0;
    bool opaque = false;
};

}  // namespace render
