// Catches what is painted as paths, so that an SVG or a text can be kept without the machinery that drew it.
#pragma once

#include "render/Drawing.h"

#include <functional>

namespace render {

/// Pictures of pixels are left out, and so is everything beyond an absurd number of paths.
std::vector<Stroke> record(const std::function<void(QPainter&)>& paint);

}  // namespace render
