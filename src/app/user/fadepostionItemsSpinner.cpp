#include "app/user/fadepostionItemsSpinner.h"

#include "app/movieChildren.h"
#include "app/resizeForAndroid.h"
#include "stage/Stage.h"

#include <algorithm>
#include <cmath>

namespace app::user {

namespace {

constexpr int firstItem = 5;
constexpr int lastItem = 17;
constexpr double fullSizeDistance = 5;     // stage pixels from the marker
constexpr double vanishingDistance = 110;  // design units from the marker
constexpr double snappingSpeed = 2;        // units a frame

}  // namespace

fadepostionItemsSpinner::fadepostionItemsSpinner(const stage::ClipPtr& spinnerClip, const stage::ClipPtr& /*ignored*/,
                                                 stage::ClipPtr inputBlocker)
    : mcStageEvents(std::move(inputBlocker))
    , scrollArea(requiredClip(*spinnerClip, "scrollArea"))
    , markerY(requiredClip(*spinnerClip, "posFader")->localToGlobal({}).y)
    , theScroller(spinnerClip)
{
    for (int number = firstItem; number <= lastItem; ++number) {
        if (auto item = scrollArea->clip("item" + std::to_string(number))) {
            item->setAllInput(false);
            lstItems.push_back(std::move(item));
        }
    }
    theScroller.setCallbackForSpinner(this);
    fadeAndEnlarge();
}

double fadepostionItemsSpinner::distanceToMarker(const stage::DisplayObject& item) const
{
    return markerY - item.localToGlobal({}).y;
}

void fadepostionItemsSpinner::setSpinnerItemAtStart(const std::string& itemName)
{
    if (const auto item = scrollArea->child(itemName))
        scrollArea->setY(scrollArea->y() + distanceToMarker(*item) / resizeForAndroid::theScaleFactor);
    fadeAndEnlarge();
}

void fadepostionItemsSpinner::fadeAndEnlarge()
{
    nearestItem.reset();
    for (const auto& item : lstItems) {
        const double distance = std::abs(distanceToMarker(*item));
        const double faded = 1 - distance / (vanishingDistance * resizeForAndroid::theScaleFactor);
        // Below zero a far item would grow again, upside down, and stretch the content.
        const double size = distance > fullSizeDistance ? std::max(faded, 0.0) : 1;
        item->setScale(size);
        item->setAlpha(size);
        if (!nearestItem || distance < std::abs(distanceToMarker(*nearestItem)))
            nearestItem = item;
    }
}

void fadepostionItemsSpinner::startEndRender(bool on)
{
    b_isRendering = on;
    fadeEveryFrame =
        on ? stage::current().enterFrame.connect(this, &fadepostionItemsSpinner::render) : platform::Handle();
}

void fadepostionItemsSpinner::render()
{
    using motion = scroller::scrollerIphone::motion;
    fadeAndEnlarge();
    const bool gliding =
        theScroller.bounceDirection == motion::flinging || theScroller.bounceDirection == motion::snapping;
    if (gliding && nearestItem && std::abs(theScroller.speedFing) < snappingSpeed) {
        theScroller.bounceDirection = motion::snapping;
        theScroller.speedFing = distanceToMarker(*nearestItem) / resizeForAndroid::theScaleFactor;
    }
}

void fadepostionItemsSpinner::itemSelectedFromSpinner()
{
    startEndRender(false);
    // A copy, because the owner may destroy the wheel.
    if (const auto callBack = funcCallBack)
        callBack(nearestItem ? nearestItem->name() : "");
}

void fadepostionItemsSpinner::destroy()
{
    funcCallBack = nullptr;
    startEndRender(false);
    theScroller.destroy();
}

}  // namespace app::user
