#include "support/Showing.h"

namespace fuzz {

void touchAndPaint(Rig& rig)
{
    for (const auto& object : std::vector(rig->stage().children()))
        rig->tap(object->bounds(rig->stage()).center());
    for (const double share : {0.05, 0.5, 0.9})
        rig->tap(stage::Point{Rig::width * share, Rig::height * share});
    rig->type("a");
    rig->paint();
}

}  // namespace fuzz
