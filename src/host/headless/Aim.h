// Finds things on the stage by name, and a point at which a finger would reach them.
#pragma once

#include "stage/Stage.h"

#include <optional>
#include <vector>

namespace host {

/// Every object that has a name and can be seen on the screen, topmost first.
std::vector<stage::DisplayObjectPtr> namedObjects(const stage::Stage& stage);

/// The part of its bounds that lies on the screen.
stage::Rect partOnScreen(const stage::Stage& stage, const stage::DisplayObject& object);

/// The point nearest the middle of the object at which a press reaches it, if there is one.
std::optional<stage::Point> pointOn(stage::Stage& stage, const stage::DisplayObject& object);

/// That point, or else the middle.
stage::Point aimAt(stage::Stage& stage, const stage::DisplayObject& object);

/// One line for each object: its name, its frame, and its bounds on the stage.
std::string describeTree(const stage::Stage& stage);

}  // namespace host
