// An image on the display list, one unit to a pixel. Changes to the image show at the next paint.
#pragma once

#include "platform/Image.h"
#include "stage/DisplayObject.h"

namespace stage {

class Bitmap final : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<platform::Image> image)
        : image(std::move(image))
    {
    }

    void accept(Visitor& visitor) const override { visitor.visit(*this); }

    [[nodiscard]] Rect localBounds() const override
    {
        return {0, 0, static_cast<double>(image->width), static_cast<double>(image->height)};
    }

    const std::shared_ptr<platform::Image> image;
};

}  // namespace stage
