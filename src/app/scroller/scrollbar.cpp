/*
 * Moves a thumb along its background in proportion to the content's offset, and fades the bar as a
 * whole. `init` has to come before `render`, which relies on the lengths it sets.
 */
#include "app/scroller/scrollbar.h"

#include "app/movieChildren.h"
#include "stage/Tween.h"

namespace app::scroller {

namespace {

constexpr platform::Milliseconds fadeTime{200};

}  // namespace

scrollbar::scrollbar(stage::ClipPtr barClip)
    : thismc(std::move(barClip))
    , scrollThumb(requiredClip(*thismc, "scrollThumb"))
    , scrollbg(requiredClip(*thismc, "scrollbg"))
{
}

void scrollbar::init(double largestOffset)
{
    maxOffset = largestOffset;
    travel = scrollbg->height() - scrollThumb->height();
}

void scrollbar::render(double offset)
{
    // With a largest offset of 300 and a travel of 120, offset 150 puts the thumb at 60. The check
    // also prevents a division by zero.
    if (maxOffset > 0)
        scrollThumb->setY(offset / maxOffset * travel);
}

void scrollbar::fadeInOut(bool in)
{
    // Starts from the present alpha, so a fade that is cut short turns round without a jump.
    if (b_visible)
        fade = stage::tween(thismc->alpha(), in ? 1 : 0, fadeTime, [this](double alpha) { thismc->setAlpha(alpha); });
}

void scrollbar::setVisible(bool visible)
{
    b_visible = visible;
    thismc->setVisible(visible);
}

void scrollbar::destroy()
{
    fade.cancel();
    thismc->setAlpha(1);
}

}  // namespace app::scroller
