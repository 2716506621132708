// Where the layers of a group stand on the screen.
#include "app/appcode/sceneManager.h"
#include "app/appcode/transitionloader/layers.h"
#include "app/resizeForAndroid.h"
#include "platform/Text.h"
#include "stage/Stage.h"

namespace app::appcode {

namespace {

using fit = resizeForAndroid;

/// A place other than the middle of the screen, asked for by a word in a layer's name. It holds for the later layers of
/// the group as well, which is how the arrows come to stand with the word.
class anchor {
public:
    void read(std::string_view name, const stage::MovieClip& movie);
    void place(const stage::ClipPtr& movie) const;

private:
    enum class edge { none, left, right };

    const double sx = fit::stageWidth / fit::WIDTH;
    const double sy = fit::stageHeight / fit::HEIGHT;
    const double scale = std::min(sx, sy);

    bool isSet = false;
    std::optional<double> x = -1;  // pixels; nothing keeps the fitted position
    std::optional<double> y;
    edge side = edge::none;
};

void anchor::read(std::string_view name, const stage::MovieClip& movie)
{
    const auto asks = [&](std::string_view word) {
        const bool found = platform::contains(name, word);
        isSet = isSet || found;
        return found;
    };
    if (asks("buttonIPhone5"))
        y.reset();
    if (asks("text")) {
        // The design frame stands on the bottom of the usable area, centred across.
        y = movie.y() * sy + (fit::stageHeight - fit::HEIGHT * scale) + fit::iOverFlowArea;
        x = movie.x() * sx + (fit::stageWidth - fit::WIDTH * scale) / 2;
    }
    for (const auto& [word, wanted] :
         {std::pair{"positionRight", edge::right}, std::pair{"positionLeft", edge::left}}) {
        if (asks(word)) {
            x = y = std::nullopt;
            side = wanted;
        }
    }
}

void anchor::place(const stage::ClipPtr& movie) const
{
    fit::expandToScreen(movie, {.centre = !isSet});
    if (!isSet)
        return;

    stage::Point position{x.value_or(movie->x()), y.value_or(movie->y())};
    if (side == edge::left) {
        position.x = 0;
        (fit::b_widthOverFlow ? position.x : position.y) += fit::iOverFlowArea;
    } else {
        if (side == edge::right)
            position.x = stage::current().stageWidth() - fit::WIDTH * scale;
        if (fit::b_widthOverFlow)
            position.x -= fit::iOverFlowArea;
    }
    movie->setPosition(position.x, position.y);
}

}  // namespace

void sceneManager::resizeTheLayersObject(const layers& group)
{
    anchor current;
    for (const auto& layer : group.LayerLst) {
        current.read(layer->name(), *layer->mc());
        current.place(layer->mc());
    }
}

}  // namespace app::appcode
