#include "app/games/utils.h"

#include "platform/Device.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "stage/MovieClip.h"

#include <cmath>

namespace app::games {

bool utils::doesLabelExist(const stage::MovieClip& clip, std::string_view label)
{
    return clip.hasLabel(label);
}

int utils::getLabelFrameNumer(const stage::MovieClip& clip, std::string_view label)
{
    return clip.frameOfLabel(label).value_or(-1);
}

std::string utils::getItemFromLst(std::string_view list, double position)
{
    const auto items = platform::split(list, ",");
    const bool b_inList = position >= 1 && position <= static_cast<double>(items.size());
    return items[b_inList ? static_cast<std::size_t>(position) - 1 : 0];
}

bool utils::compareList(std::string_view first, std::string_view second)
{
    const auto items = platform::split(first, ",");
    const auto others = platform::split(second, ",");
    return std::find_first_of(items.begin(), items.end(), others.begin(), others.end()) != items.end();
}

std::ptrdiff_t utils::drawIndex(std::size_t count)
{
    return std::lround(platform::system().random() * static_cast<double>(count - 1));
}

}  // namespace app::games
