#include "app/g_radioBut.h"

#include "app/mainBase.h"

namespace app {

g_radioBut::g_radioBut(stage::ClipPtr clip, bool toggle)
    : gbutton(std::move(clip))
    , b_toggle(toggle)
{
    statesAvailable();
}

void g_radioBut::statesAvailable()
{
    gbutton::statesAvailable();
    isSelectedAvailable = theMc->hasLabel("selected");
}

void g_radioBut::setSelectedOption(const g_radioBut& other)
{
    if (&other == this)
        return;
    b_isSelected = false;
    showSelection();
}

void g_radioBut::setBookButtonSelected()
{
    b_isSelected = true;
    showState(isSelectedAvailable, "selected");
}

void g_radioBut::clickEvent(stage::Event* event)
{
    if (!isDown)
        return;
    // The frame cannot tell: under the finger a selected option shows "down".
    const bool wasSelected = b_isSelected;
    b_isSelected = !b_toggle || !wasSelected;
    if (!callController(event))
        return;
    if (!b_toggle && !wasSelected)
        mainBase::playSfx(theSound);
    showSelection();
}

void g_radioBut::rollup()
{
    isDown = false;
    showSelection();
}

void g_radioBut::showSelection()
{
    if (b_isSelected && isSelectedAvailable)
        showState(true, "selected");
    else
        showState(isUpAvailable, "up");
}

}  // namespace app
