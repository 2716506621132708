// A drawing or a picture on the display list. It is always drawn smoothed.
#pragma once

#include "stage/DisplayObject.h"
#include "stage/Graphics.h"

namespace stage {

class Art final : public DisplayObject {
public:
    explicit Art(ArtSymbol symbol)
        : symbol(std::move(symbol))
    {
    }

    void accept(Visitor& visitor) const override { visitor.visit(*this); }

    [[nodiscard]] Rect localBounds() const override
    {
        return Matrix{.tx = -symbol.origin.x, .ty = -symbol.origin.y}.map(symbol.picture->bounds());
    }

    [[nodiscard]] bool covers(Point local) const override
    {
        return symbol.picture->covers({local.x + symbol.origin.x, local.y + symbol.origin.y});
    }

    const ArtSymbol symbol;
};

}  // namespace stage
