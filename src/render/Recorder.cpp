/*
 * Runs a paint callback against a painter whose device has no pixels and collects the shapes it
 * draws as strokes. The engine receives each shape as a path or polygon, and both go through one
 * function that pairs it with the painter's current pen, transform and opacity. The list is handed
 * over once painting has ended.
 */
#include "render/Recorder.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

namespace render {

namespace {

constexpr std::size_t mostStrokes = 20'000;

/// The base class turns every other kind of shape, and text, into the two that are caught here.
class Engine final : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating any, so shapes arrive in their own
    // coordinates and the transform is stored beside them.
    Engine()
        : QPaintEngine(AllFeatures)
    {
    }

    bool begin(QPaintDevice* /*device*/) override { return true; }
    bool end() override { return true; }
    [[nodiscard]] Type type() const override { return User; }
    void updateState(const QPaintEngineState& /*state*/) override {}
    void drawPixmap(const QRectF& /*target*/, const QPixmap& /*pixmap*/, const QRectF& /*source*/) override {}

    void drawPath(const QPainterPath& path) override { add(path, painter()->brush()); }

    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QList<QPointF>(points, points + count));
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        if (mode != PolylineMode)
            path.closeSubpath();
        // A polyline stays open and is never filled, whatever brush the painter holds.
        add(path, mode == PolylineMode ? QBrush() : painter()->brush());
    }

    std::vector<Stroke> strokes;

private:
    void add(const QPainterPath& path, const QBrush& fill)
    {
        QPen pen = painter()->pen();
        // A cosmetic pen's width ignores the transform, so it has no width in the shape's own
        // units.
        if (pen.brush().style() == Qt::NoBrush || pen.isCosmetic())
            pen.setStyle(Qt::NoPen);
        // A shape with neither fill nor line is dropped and does not count towards the limit.
        if (strokes.size() < mostStrokes && (fill.style() != Qt::NoBrush || pen.style() != Qt::NoPen))
            strokes.push_back({path, fill, pen, painter()->transform(), painter()->opacity()});
    }
};

class Surface final : public QPaintDevice {
public:
    [[nodiscard]] QPaintEngine* paintEngine() const override { return &engine; }

    // Mutable because paintEngine() is const but must give out a pointer through which strokes are
    // added.
    mutable Engine engine;

protected:
    [[nodiscard]] int metric(PaintDeviceMetric metric) const override
    {
        constexpr int side = 10'000;
        constexpr int dotsPerInch = 96;
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return side;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return dotsPerInch;
        }
    }
};

}  // namespace

std::vector<Stroke> record(const std::function<void(QPainter&)>& paint)
{
    Surface surface;
    QPainter painter(&surface);
    paint(painter);
    painter.end();
    // A member of a local is not moved implicitly; without std::move every path would be copied.
    return std::move(surface.engine.strokes);
}

}  // namespace render
