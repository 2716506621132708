// The silent button over a hot spot of a scene. It is more forgiving than gbutton, for a toddler's hand: a finger that
// slides onto it and lifts there has tapped it.
#pragma once

#include "stage/MovieClip.h"

#include <functional>
#include <vector>

namespace app::appcode::transitionloader {

class navbutton {
public:
    /// The clip must not be null. The button takes no presses until `addTheEvents`.
    explicit navbutton(stage::ClipPtr clip);
    navbutton(const navbutton&) = delete;
    navbutton& operator=(const navbutton&) = delete;

    template <typename Owner>
    void setController(Owner* owner, void (Owner::*method)(navbutton&, stage::Event*) = &Owner::buttonCallBack)
    {
        funcCallBack = std::bind_front(method, owner);
    }

    /// Also switches the input of the clip's parent, so that a disarmed movie lets taps through.
    void addTheEvents(bool on = true);
    [[nodiscard]] bool b_EventsAdded() const { return !handlers.empty(); }

    void disableEnable(bool disable);
    void setVisible(bool visible) { theMc->setVisible(visible); }
    void destroy();

    const stage::ClipPtr theMc;

private:
    void rolloverBegin();
    void rollover();
    void rollup();
    void clickEvent(stage::Event& event);

    std::function<void(navbutton&, stage::Event*)> funcCallBack;
    bool isDown = false;
    std::vector<platform::Handle> handlers;
};

}  // namespace app::appcode::transitionloader
