/*
 * Wraps a gbutton; hiding it clears isEnabled, which affects arming only at the next addTheEvents
 * call.
 */
#include "app/ipadinfop/tabgButton.h"

#include "app/movieChildren.h"

namespace app::ipadinfop {

tabgButton::tabgButton(const stage::ClipPtr& clip, bool withSound)
    : gbut(parked(clip))
{
    if (!withSound)
        gbut.setSound("");
}

void tabgButton::setVisible(bool show)
{
    gbut.setVisible(show);
    isEnabled = show;
}

}  // namespace app::ipadinfop
