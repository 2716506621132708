#include "render/Conversions.h"
#include "render/DrawList.h"
#include "render/Typesetter.h"
#include "stage/Art.h"
#include "stage/Bitmap.h"
#include "stage/Container.h"
#include "stage/Shape.h"
#include "stage/TextField.h"

#include <cmath>

namespace render {

namespace {

/// Anything that reaches farther is not painted, which keeps pixel arithmetic within an int.
constexpr double farthestReach = 1e7;  // pixels
constexpr double faintest = 1.0 / 255;
constexpr std::uint64_t caretId = 0;

bool isWithinReach(const QRectF& box, const stage::Matrix& matrix)
{
    const double reach = std::abs(box.x()) + std::abs(box.y()) + box.width() + box.height();
    return reach + std::abs(matrix.tx) + std::abs(matrix.ty) < farthestReach;
}

QPainterPath shapeOf(const DrawItem& item)
{
    QPainterPath shape;
    if (const auto* drawing = std::get_if<std::shared_ptr<const Drawing>>(&item.content))
        shape = (*drawing)->shape();
    else if (const auto* fill = std::get_if<Fill>(&item.content))
        shape.addRoundedRect(fill->box, fill->radius, fill->radius);
    else
        shape.addRect(viewOf(*std::get<Pixels>(item.content).image).rect());
    return toQt(item.matrix).map(shape);
}

class Flattener final : public stage::Visitor {
public:
    /// What an object inherits from those above it.
    struct Context {
        stage::Matrix matrix;
        QRect clip;
        QPainterPath mask;
        double opacity = 1;
    };

    Typesetter& typesetter;
    const stage::DisplayObject* edited;
    stage::Matrix fromGlobal;
    bool forMask;  // only shapes count, not whether they can be seen
    Context context;
    DrawList items;

    Flattener(Typesetter& typesetter, const stage::DisplayObject* edited, const stage::Matrix& fromGlobal, bool forMask,
              Context context)
        : typesetter(typesetter)
        , edited(edited)
        , fromGlobal(fromGlobal)
        , forMask(forMask)
        , context(std::move(context))
    {
    }

    void visit(const stage::Container& container) override
    {
        const Context outer = context;
        for (const auto& child : container.children()) {
            if (!forMask && (!child->visible() || child->isMask() || child->alpha() * outer.opacity < faintest))
                continue;
            context = {outer.matrix * child->matrix(), outer.clip, outer.mask,
                       outer.opacity * std::min(child->alpha(), 1.0)};
            if (child->mask() && !forMask)
                applyMask(*child->mask());
            if (!context.clip.isEmpty())
                child->accept(*this);
        }
    }

    void visit(const stage::Art& art) override
    {
        context.matrix = context.matrix * stage::Matrix{.tx = -art.symbol.origin.x, .ty = -art.symbol.origin.y};
        add(art.id(), std::static_pointer_cast<const Drawing>(art.symbol.picture), art.symbol.picture->bounds());
    }

    void visit(const stage::Shape& shape) override
    {
        const auto& symbol = shape.symbol;
        const double radius = std::min({symbol.radius, symbol.box.width / 2, symbol.box.height / 2});
        if (forMask || qAlpha(symbol.color) > 0)
            add(shape.id(), Fill{toQt(symbol.box), symbol.color, radius}, symbol.box);
    }

    void visit(const stage::Bitmap& bitmap) override
    {
        add(bitmap.id(), Pixels{bitmap.image, bitmap.image->revision}, bitmap.localBounds());
    }

    void visit(const stage::TextField& field) override
    {
        if (field.block().text.empty() && &field != edited)
            return;
        const SetText text = typesetter.set(field.block());
        if (field.isEditable())
            context.clip &= toQt(context.matrix.map(field.localBounds())).intersected(context.clip).toAlignedRect();
        add(field.id(), text.drawing, text.drawing->bounds());
        if (&field == edited)
            add(caretId, Fill{text.caret, field.block().style.color}, fromQt(text.caret));
    }

private:
    void add(std::uint64_t id, decltype(DrawItem::content) content, const stage::Rect& bounds)
    {
        constexpr int spread = 1;  // pixels, for rounding
        const QRectF box = toQt(context.matrix.map(bounds));
        if (box.isEmpty() || !isWithinReach(box, context.matrix) || !context.matrix.inverse())
            return;
        const QRect area = box.toAlignedRect().adjusted(-spread, -spread, spread, spread) & context.clip;
        if (!area.isEmpty())
            items.push_back({id, std::move(content), context.matrix, context.opacity, area, context.mask});
    }

    void applyMask(const stage::DisplayObject& mask)
    {
        Flattener shapes(typesetter, nullptr, fromGlobal, true, {fromGlobal * mask.globalMatrix(), context.clip});
        mask.accept(shapes);
        QPainterPath outline;
        for (const auto& item : shapes.items)
            outline |= shapeOf(item);
        // Cut the outline's box to the clip before it becomes whole pixels: a far-off point would not fit an int.
        context.clip &= outline.boundingRect().intersected(QRectF(context.clip)).toRect();
        if (shapes.items.size() != 1 || !isUprightRectangle(shapes.items.front()))
            context.mask = context.mask.isEmpty() ? outline : context.mask & outline;
    }
};

}  // namespace

DrawList flatten(const stage::DisplayObject& top, const stage::Matrix& view, const QRect& screen,
                 Typesetter& typesetter, const stage::DisplayObject* edited)
{
    const auto fromGlobal = view * top.globalMatrix().inverse().value_or(stage::Matrix());
    Flattener flattener(typesetter, edited, fromGlobal, false, {view, screen});
    top.accept(flattener);
    return std::move(flattener.items);
}

}  // namespace render
