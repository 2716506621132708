// A filled rectangle on the display list, its corners perhaps rounded.
#pragma once

#include "stage/DisplayObject.h"
#include "stage/Symbol.h"

namespace stage {

class Shape final : public DisplayObject {
public:
    explicit Shape(const RectSymbol& symbol)
        : symbol(symbol)
    {
    }

    void accept(Visitor& visitor) const override { visitor.visit(*this); }
    [[nodiscard]] Rect localBounds() const override { return symbol.box; }
    [[nodiscard]] bool covers(Point local) const override;

    const RectSymbol symbol;
};

}  // namespace stage
