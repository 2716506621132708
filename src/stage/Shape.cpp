#include "stage/Shape.h"

#include <cmath>

namespace stage {

bool Shape::covers(Point local) const
{
    const Rect& box = symbol.box;
    const double radius = std::min({symbol.radius, box.width / 2, box.height / 2});
    const double beyondX = std::abs(local.x - box.center().x) - (box.width / 2 - radius);
    const double beyondY = std::abs(local.y - box.center().y) - (box.height / 2 - radius);
    return box.contains(local) && (beyondX <= 0 || beyondY <= 0 || std::hypot(beyondX, beyondY) <= radius);
}

}  // namespace stage
