/*
 * Scrolls a content clip behind a window by changing its y, from 0 at the top down to the negative
 * `lowestY()`. A press starts a drag, moves record the speed, and the release picks a fling or a
 * bounce that `render` advances frame by frame until `renderFinished`. The limits come from the
 * heights of window and content, so `measure` has to run again whenever the content's height
 * changes. An optional spinner hears when a motion has ended.
 */
#include "app/scroller/scrollerIphone.h"

#include "app/ipadinfop/ipadInfo.h"
#include "app/mainBase.h"
#include "app/movieChildren.h"
#include "app/showversionInfoFromScroller.h"
#include "app/user/fadepostionItemsSpinner.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

#include <algorithm>
#include <cmath>

namespace app::scroller {

namespace {

// Lengths are units of the scroller clip, and speeds units a frame.
constexpr double overscroll = 100;
constexpr double arrivalDistance = 0.01;
constexpr double fastestFling = 14;
constexpr double slowestFling = 2;
constexpr double slowestOverscroll = 0.45;
constexpr double slowestSnap = 0.03;
constexpr double friction = 0.9;  // the share of its speed that a fling keeps each frame
constexpr double braking = 0.1;   // the same beyond an edge, and in a snap

constexpr double textMargin = 10;
constexpr double closeMargin = 5;
constexpr double pictureMargins = 30;
constexpr double pictureBorder = 2;

}  // namespace

scrollerIphone::scrollerIphone(stage::ClipPtr scrollerClip, stage::ClipPtr eventParent)
    : thismc(std::move(scrollerClip))
    , theEventParent(std::move(eventParent))
    , theMask(requiredClip(*thismc, "theMask"))
    , scrollArea(requiredClip(*thismc, "scrollArea"))
{
    theMask->setAllInput(false);
    if (auto bar = thismc->clip("theScrollBar"))
        theScrollBar.emplace(std::move(bar));
    init();
}

void scrollerIphone::init()
{
    stopMotion();
    measure();
    if (mainBase::theshowversionInfo)
        mainBase::theshowversionInfo->showBottomHotspots(false);
}

void scrollerIphone::measure()
{
    windowHeight = theMask->height();
    // A window of 300 over content of 500 gives a lowest y of -200 and a largest offset of 200.
    // Content shorter than the window gives a negative offset, which means there is nothing to
    // scroll. `addEvents` reads this value, so it is set first.
    maxOffset = -lowestY();
    addEvents(true);
    if (theScrollBar)
        theScrollBar->init(maxOffset);
}

double scrollerIphone::lowestY() const
{
    return windowHeight - scrollArea->height();
}

void scrollerIphone::addEvents(bool on)
{
    // Turning events on still drops the listener when the content fits, as it may after a shorter
    // text.
    if (on && maxOffset > 0)
        pressListener = thismc->listen(stage::events::press, this, &scrollerIphone::startDragging);
    else
        pressListener.cancel();
    if (theScrollBar)
        theScrollBar->setVisible(maxOffset > 0);
}

void scrollerIphone::setText(const std::string& html)
{
    const auto txt = scrollArea->textField("txt");
    if (!txt)
        return;
    txt->setHtmlText(html);
    // The field takes its new height here; the background and the close button below are placed by
    // it.
    txt->sizeToText();
    if (const auto background = scrollArea->child("bkgrndScroll"))
        background->setHeight(txt->height() + textMargin);
    if (const auto close = scrollArea->child("close"))
        close->setY(txt->height() + closeMargin);
    // Clears the motion, the picture and the link listener of the previous text, and `init` then
    // measures the new one. The new link listener has to be made after this, or it would be
    // cancelled too. The content's y is not reset.
    destroy();
    init();
    linkListener = txt->listen(stage::events::link, [this](const stage::Event& link) {
        // Checked at the moment of the tap, since the panel may have changed after the text was
        // set.
        if (theipadInfo)
            theipadInfo->showWebLink(link.text);
    });
}

void scrollerIphone::addImage(const stage::DisplayObjectPtr& picture)
{
    const auto holder = scrollArea->clip("imageObject");
    const auto background = scrollArea->child("bkgrndScroll");
    if (!picture || !holder || !background)
        return;
    // On a background 330 wide, a picture 598 wide gets the factor 300 / 600 and ends up 299 wide.
    // The centring below needs this scaled width.
    picture->scaleBy((background->width() - pictureMargins) / (picture->width() + pictureBorder));
    holder->addChild(picture);
    // Uses the background's height from before it grows; after the next line the picture would
    // land a whole picture height too low.
    picture->setPosition((background->width() - picture->width()) / 2, background->height() - textMargin);
    background->setHeight(background->height() + picture->height());
    measure();
}

void scrollerIphone::removeImage()
{
    if (const auto holder = scrollArea->clip("imageObject"))
        holder->removeAllChildren();
}

void scrollerIphone::setipadInfo(ipadinfop::ipadInfo* panel)
{
    theipadInfo = panel;
}

void scrollerIphone::startDragging(stage::Event& press)
{
    if (mainBase::theshowversionInfo)
        mainBase::theshowversionInfo->checkClickOn(thismc, press);
    // A press may catch the list in mid-glide, so the old motion ends first, without a report to
    // the spinner. This also fades the bar out, which is why the fade in comes later.
    renderFinished(true);
    if (theSpinner != nullptr)
        theSpinner->startEndRender(true);

    stage::Stage& screen = stage::current();
    stage::Container& listener = theEventParent ? static_cast<stage::Container&>(*theEventParent) : screen;
    // Without this the first move would be measured from where the previous drag ended and give a
    // false speed.
    previousPointerY.reset();
    dragListeners.push_back(thismc->listen(stage::events::release, this, &scrollerIphone::released));
    dragListeners.push_back(listener.listen(stage::events::release, this, &scrollerIphone::released));
    dragListeners.push_back(listener.listen(stage::events::move, this, &scrollerIphone::pointerMoved));
    showBlocker(true);

    // The rectangle has no width, which keeps the drag vertical. With a lowest y of -200 it starts
    // at -300 and is 400 high, so the content can go 100 past either end.
    screen.startDrag(scrollArea, {scrollArea->x(), lowestY() - overscroll, 0, 2 * overscroll - lowestY()});
    if (theScrollBar)
        theScrollBar->fadeInOut(true);
    press.stopPropagation();
}

void scrollerIphone::pointerMoved(const stage::Event& move)
{
    showOffset();
    // The speed is the distance between the last two moves, so a jump of 30 counts as 14. A press
    // without moves leaves it at 0, and the fling then ends on its first frame.
    if (previousPointerY)
        speedFing = std::clamp(move.position.y - *previousPointerY, -fastestFling, fastestFling);
    previousPointerY = move.position.y;
}

void scrollerIphone::released(stage::Event& release)
{
    stopDragging();
    // Content let go beyond an edge bounces back, whatever its speed; the speed matters only
    // between the edges.
    if (scrollArea->y() < lowestY())
        bounceDirection = motion::backToBottom;
    else if (scrollArea->y() > 0)
        bounceDirection = motion::backToTop;
    else
        bounceDirection = motion::flinging;
    glideEveryFrame = stage::current().enterFrame.connect(this, &scrollerIphone::render);
    release.stopPropagation();
}

void scrollerIphone::stopDragging()
{
    // `renderFinished` also comes here when no drag is on, and then the stage's drag and the
    // blocker are left alone.
    if (dragListeners.empty())
        return;
    dragListeners.clear();
    showBlocker(false);
    stage::current().stopDrag();
}

void scrollerIphone::showBlocker(bool show) const
{
    if (!theEventParent && theSpinner != nullptr && theSpinner->mcStageEvents)
        theSpinner->mcStageEvents->setVisible(show);
}

void scrollerIphone::showOffset()
{
    if (theScrollBar)
        theScrollBar->render(-scrollArea->y());
}

void scrollerIphone::render()
{
    showOffset();
    if (bounceDirection == motion::flinging)
        fling();
    else if (bounceDirection == motion::snapping)
        snap();
    else
        bounce(bounceDirection == motion::backToTop ? 0 : lowestY());
}

void scrollerIphone::bounce(double restingY)
{
    // From y = 30 towards 0 the steps lead to 20, 13.3 and 8.9. Such steps only come closer and
    // closer, so within `arrivalDistance` the content is put exactly in place.
    scrollArea->setY(scrollArea->y() + (restingY - scrollArea->y()) / DampingSpeed);
    if (std::abs(restingY - scrollArea->y()) <= arrivalDistance) {
        scrollArea->setY(restingY);
        renderFinished();
    }
}

void scrollerIphone::fling()
{
    // The step uses the speed from before friction: 10, then 9, then 8.1.
    const double step = speedFing;
    speedFing *= friction;
    scrollArea->setY(scrollArea->y() + step);

    const bool pastTop = scrollArea->y() > 0;
    if (pastTop || scrollArea->y() < lowestY()) {
        // Together with friction this leaves 9 percent of the speed. A step of 10 across an edge
        // is followed by 0.9 and then 0.081, which is below `slowestOverscroll` and hands over to
        // the bounce. Between the edges a fling already ends at a step below 2, with no bounce.
        speedFing *= braking;
        if (std::abs(step) < slowestOverscroll) {
            speedFing = 0;
            bounceDirection = pastTop ? motion::backToTop : motion::backToBottom;
        }
    } else if (std::abs(step) < slowestFling) {
        renderFinished();
    }
}

void scrollerIphone::snap()
{
    // At speed 9 the content moves 3, then 0.27, then 0.02, and the speed left after that third
    // frame ends the snap.
    scrollArea->setY(scrollArea->y() + speedFing / DampingSpeed);
    speedFing *= friction * braking;
    if (std::abs(speedFing) < slowestSnap)
        renderFinished();
}

void scrollerIphone::renderFinished(bool starting)
{
    if (theScrollBar)
        theScrollBar->fadeInOut(false);
    stopDragging();
    stopMotion();
    // The spinner is called last, when the drag and the motion are over and the scroller is at
    // rest.
    if (!starting && theSpinner != nullptr)
        theSpinner->itemSelectedFromSpinner();
}

void scrollerIphone::stopMotion()
{
    speedFing = 0;
    bounceDirection = motion::atRest;
    glideEveryFrame.cancel();
}

void scrollerIphone::destroy()
{
    // Passing true keeps the spinner from taking the teardown for a choice. The bar is destroyed
    // further down because this call starts a fade that has to be cancelled.
    renderFinished(true);
    addEvents(false);
    removeImage();
    linkListener.cancel();
    if (theScrollBar)
        theScrollBar->destroy();
}

}  // namespace app::scroller
