// The scene engine's own screen grab, which works exactly like the app's curtain.
#pragma once

#include "app/crossCell/updater/preload/displayPreloadImage.h"

namespace app::appcode::preload {

using crossCell::updater::preload::displayPreloadImage;

}  // namespace app::appcode::preload
