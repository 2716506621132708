#include "render/Renderer.h"

#include "render/Compositor.h"
#include "render/Conversions.h"
#include "render/Decoder.h"
#include "render/DrawList.h"
#include "render/Hidden.h"
#include "render/RasterCache.h"
#include "render/Typesetter.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

#include <QPainter>

#include <utility>

namespace render {

struct Renderer::Parts {
    Decoder decoder;
    Typesetter typesetter;
    Compositor compositor;
    RasterCache rasters;
    Hidden hidden;
    DrawList shown;
    QRect screen;
    bool unpainted = false;           // `shown` has not been painted yet
    bool wholeScreenChanged = false;  // since the last paint
    std::size_t hiddenCount = 0;
    bool revealed = false;  // since the last paint, something that was hidden may have come out
    std::function<void()> letGo;
};

Renderer::Renderer(std::function<void()> letGo)
    : parts(std::make_unique<Parts>())
{
    parts->letGo = std::move(letGo);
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

void Renderer::forgetKeptPixels()
{
    parts->rasters.noteShown({}, true);
    if (parts->letGo)
        parts->letGo();
}

QRegion Renderer::update(const stage::Stage& stage, const stage::Matrix& view)
{
    const QRect screen = snapped(toQt(view).mapRect(QRectF(0, 0, stage.stageWidth(), stage.stageHeight())));
    DrawList next = flatten(stage, view, screen, parts->typesetter, stage.editedField().get());
    const bool sameScreen = std::exchange(parts->screen, screen) == screen;
    const std::size_t hiddenCount = parts->hidden.drop(next, screen);
    parts->revealed |= hiddenCount < std::exchange(parts->hiddenCount, hiddenCount);
    QRegion changed = sameScreen ? compare(parts->shown, next) : QRegion(screen);
    parts->wholeScreenChanged |= QRegion(screen).subtracted(changed).isEmpty();
    parts->unpainted = true;
    parts->shown = std::move(next);
    parts->compositor.smoothPictures = stage.quality == stage::Quality::high;
    return changed;
}

void Renderer::paint(QPainter& painter, const QRegion& region)
{
    // What was hidden, as below the curtain while a scene is built, has not been seen to rest. Nor are the rasters of
    // the parts that showed used, or the rest of each drawing would be made at once, beyond the budget.
    if (std::exchange(parts->revealed, false))
        parts->rasters.noteShown({}, true);
    // The cache is told of frames as they are painted. A drawing rests when it is where it was in the last frame that
    // was painted, and not merely in the last look at the stage, of which there may be several before a paint: a whole
    // new scene would otherwise be made into rasters at once, all of it beyond the budget, in its first paint.
    if (std::exchange(parts->unpainted, false))
        parts->rasters.noteShown(parts->shown, std::exchange(parts->wholeScreenChanged, false));
    painter.save();
    for (const QRect& area : region & parts->screen)
        parts->compositor.paint(painter, parts->shown, area, &parts->rasters);
    painter.restore();
    parts->rasters.trim();
}

std::ptrdiff_t Renderer::keptBytes() const
{
    return parts->rasters.size();
}

}  // namespace render
