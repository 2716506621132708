// What the targets for movies and art do with whatever has loaded.
#pragma once

#include "support/Rig.h"

namespace fuzz {

/// Measures what is on the stage, presses it here and there, and paints it.
void touchAndPaint(Rig& rig);

}  // namespace fuzz
