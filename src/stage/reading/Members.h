// The pieces of a movie file that can be read without looking at any other file.
#pragma once

#include "stage/reading/Node.h"

namespace stage::reading {

RectSymbol readRect(const Node& node);
TextSymbol readText(const Node& node);

/// In frame order.
std::vector<FrameLabel> readLabels(const Node& clipNode, int frames);

/// `clip` has its length and labels already.
FrameAction readAction(const Node& node, const ClipSymbol& clip);

Placement readPlacement(const Node& node, SymbolPtr symbol, int layer, int frames);

/// Every mask must be a sibling that has no mask itself.
void checkMasks(const Node& clipNode, const ClipSymbol& clip);

}  // namespace stage::reading
