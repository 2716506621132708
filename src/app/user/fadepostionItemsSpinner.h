// A picker wheel of 13 items on a scroller: items shrink and fade with their distance from a marker, and the nearest
// snaps to it. The clip is a scroller clip with the marker "posFader", whose content holds "item5" to "item17".
#pragma once

#include "app/scroller/scrollerIphone.h"

#include <functional>
#include <vector>

namespace app::user {

class fadepostionItemsSpinner {
public:
    /// `inputBlocker`, which may be null, is shown while the wheel is dragged.
    fadepostionItemsSpinner(const stage::ClipPtr& spinnerClip, const stage::ClipPtr& ignored,
                            stage::ClipPtr inputBlocker);

    /// The method receives the instance name of the chosen item, once for each motion.
    template <typename Owner>
    void setController(Owner* owner, void (Owner::*method)(const std::string&) = &Owner::buttonCallBack)
    {
        funcCallBack = std::bind_front(method, owner);
    }

    void setSpinnerItemAtStart(const std::string& itemName);
    /// Starts or stops the per-frame layout and snapping.
    void startEndRender(bool on = false);
    void itemSelectedFromSpinner();
    void addEvents(bool on) { theScroller.addEvents(on); }
    void destroy();

    bool b_isRendering = false;
    const stage::ClipPtr mcStageEvents;

private:
    [[nodiscard]] double distanceToMarker(const stage::DisplayObject& item) const;
    void fadeAndEnlarge();
    void render();

    stage::ClipPtr scrollArea;
    std::vector<stage::ClipPtr> lstItems;
    double markerY;  // stage pixels
    stage::ClipPtr nearestItem;
    scroller::scrollerIphone theScroller;
    std::function<void(const std::string&)> funcCallBack;
    // The items fade and grow with their distance from the marker as the list moves: drawing that follows every frame.
    platform::Handle fadeEveryFrame;
};

}  // namespace app::user
