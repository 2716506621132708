// The rule by which downloaded content takes the place of packaged content.
#pragma once

#include "app/globalSettings.h"
#include "stage/Loader.h"

namespace app {

/// Where to look for an asset: in the storage folder first, while a content pack is installed and in force.
inline stage::Source contentSource()
{
    const bool packInForce = globalSettings::videosVersion != 1 && !globalSettings::b_forceLoadingFromInsideApp;
    return packInForce ? stage::Source::storageFirst : stage::Source::package;
}

}  // namespace app
