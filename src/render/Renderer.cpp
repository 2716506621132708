#include "render/Renderer.h"

#include "render/Compositor.h"
#include "render/Conversions.h"
#include "render/Decoder.h"
#include "render/DrawList.h"
#include "render/RasterCache.h"
#include "render/Typesetter.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

#include <QPainter>

namespace render {

struct Renderer::Parts {
    Decoder decoder;
    Typesetter typesetter;
    Compositor compositor;
    RasterCache rasters;
    DrawList shown;
    QRect screen;
};

Renderer::Renderer()
    : parts(std::make_unique<Parts>())
{
}

Renderer::~Renderer() = default;

platform::Result<std::shared_ptr<const stage::Picture>> Renderer::decodePicture(const std::string& bytes)
{
    return parts->decoder.decode(bytes);
}

stage::Rect Renderer::measure(const stage::TextBlock& text)
{
    return fromQt(parts->typesetter.set(text).extent);
}

std::optional<std::string> Renderer::linkAt(const stage::TextBlock& text, stage::Point point)
{
    return Typesetter::linkAt(text, point);
}

std::string Renderer::plainText(const std::string& html)
{
    return Typesetter::plainText(html);
}

void Renderer::draw(const stage::DisplayObject& object, platform::Image& image)
{
    if (image.pixels.empty())
        return;
    QImage target = viewOf(image);
    QPainter painter(&target);
    parts->compositor.paint(painter, flatten(object, {}, target.rect(), parts->typesetter), target.rect());
    ++image.revision;
}

QRegion Renderer::update(const stage::Stage& stage, const stage::Matrix& view)
{
    const QRect screen = snapped(toQt(view).mapRect(QRectF(0, 0, stage.stageWidth(), stage.stageHeight())));
    DrawList next = flatten(stage, view, screen, parts->typesetter, stage.editedField().get());
    QRegion changed = std::exchange(parts->screen, screen) == screen ? compare(parts->shown, next) : QRegion(screen);
    parts->rasters.noteShown(next, QRegion(screen).subtracted(changed).isEmpty());
    parts->shown = std::move(next);
    parts->compositor.smoothPictures = stage.quality == stage::Quality::high;
    return changed;
}

void Renderer::paint(QPainter& painter, const QRegion& region)
{
    painter.save();
    for (const QRect& area : region & parts->screen)
        parts->compositor.paint(painter, parts->shown, area, &parts->rasters);
    painter.restore();
    parts->rasters.trim();
}

}  // namespace render
