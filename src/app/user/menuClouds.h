// The drifting clouds behind the menu, which stand still while something lies over them.
#pragma once

#include "stage/MovieClip.h"

namespace app::user {

/// Null when there is no menu movie, or it has no clouds.
inline stage::ClipPtr menuClouds(const stage::Container* menuMovie)
{
    return menuMovie != nullptr ? menuMovie->clipAt({"ambientClouds", "menuclouds", "ambient_4"}) : nullptr;
}

}  // namespace app::user
