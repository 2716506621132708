/*
 * Makes the display object that fits a symbol's content, and attaches a clip to its symbol before
 * handing it out.
 */
#include "platform/Log.h"
#include "stage/Art.h"
#include "stage/MovieClip.h"
#include "stage/Shape.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

namespace stage {

DisplayObjectPtr instantiate(const SymbolPtr& symbol)
{
    if (const auto* art = std::get_if<ArtSymbol>(&symbol->content))
        return std::make_shared<Art>(*art);
    if (const auto* rect = std::get_if<RectSymbol>(&symbol->content))
        return std::make_shared<Shape>(*rect);
    if (const auto* text = std::get_if<TextSymbol>(&symbol->content))
        return std::make_shared<TextField>(*text);
    // Whatever is not art, a rectangle or text must be a clip; std::get throws otherwise.
    auto clip = current().makeClip(std::get<ClipSymbol>(symbol->content).className);
    clip->attach(symbol);
    return clip;
}

ClipPtr instantiate(const Movie& movie, std::string_view name)
{
    const auto found = movie.library.find(name);
    if (found != movie.library.end() && std::holds_alternative<ClipSymbol>(found->second->content))
        return std::static_pointer_cast<MovieClip>(instantiate(found->second));
    platform::logError("the movie's library has no clip \"" + std::string(name) + '"');
    return nullptr;
}

}  // namespace stage
