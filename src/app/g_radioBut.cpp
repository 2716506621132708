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
    b_isSelected = !b_toggle || !b_isSelected;
    if (!callController(event))
        return;
    if (b_toggle) {
        showSelection();
    } else if (theMc->currentFrameLabel() != "selected") {
        mainBase::playSfx(theSound);
        showState(isSelectedAvailable, "selected");
    }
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
