// One element of a mode's cyclic sequence.
#pragma once

#include "app/appcode/transitionloader/swfDescription.h"

namespace app::appcode {

/// The main layers are loaded anew for every entry. Each other group stays on screen unless it is dropped, or the entry
/// has a list for it whose first layer bears another name.
struct sceneEntry {
    transitionloader::swfDescriptionList mainLayers;  // never empty; the first gives the entry its name
    transitionloader::swfDescriptionList backgroundLayers;
    transitionloader::swfDescriptionList foregroundLayers;
    bool dropBackground = false;
    bool dropForeground = false;
    transitionloader::swfDescriptionList onTopLayers;
    bool dropOnTop = false;
};

}  // namespace app::appcode
