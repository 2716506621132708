// Finds the object that a press reaches.
#pragma once

#include "stage/Container.h"

namespace stage {

/// The clip or text field inside `top` that takes a press at that point of the stage, or null.
DisplayObject* findTarget(Container& top, Point point);

}  // namespace stage
