// Turns a clip into a push button: it shows the clip's "up", "down" and "disable" frames, keeps its caption filled,
// and calls its controller when a press is completed. Hold it as platform::Owned: the controller may destroy it.
#pragma once

#include "platform/Time.h"
#include "stage/MovieClip.h"

#include <functional>
#include <string>
#include <vector>

namespace app {

class gbutton {
public:
    /// The clip must not be null. The button takes no presses until `addTheEvents`.
    explicit gbutton(stage::ClipPtr clip);
    virtual ~gbutton() = default;
    gbutton(const gbutton&) = delete;
    gbutton& operator=(const gbutton&) = delete;

    template <typename Owner>
    void setController(Owner* owner, void (Owner::*method)(gbutton&, stage::Event*) = &Owner::buttonCallBack)
    {
        funcCallBack = std::bind_front(method, owner);
    }

    /// A label of the effects clip; empty for silence.
    void setSound(std::string label) { theSound = std::move(label); }
    void addTheEvents(bool on = true);
    void setText(std::string text);
    void setVisible(bool visible);
    void disableEnable(bool disable);
    void destroy();

    void beginTouch(stage::Event& event);
    void endTouch(stage::Event& event);
    void rollover();
    /// Cancels a press.
    virtual void rollup();
    virtual void clickEvent(stage::Event* event);

    const stage::ClipPtr theMc;
    bool b_activeButton = false;  // a press began on the button and has not been cancelled
    std::string theText;

protected:
    virtual void statesAvailable();

    /// False when the button did not outlive the call.
    bool callController(stage::Event* event);
    void showState(bool available, std::string_view label);

    std::string theSound = "button";
    bool isUpAvailable = false;
    bool isDown = false;

private:
    [[nodiscard]] bool isReturnToPlayer() const;
    void attachHandlers();
    void setActiveAfterTime();
    void clearTimerToActivate();
    void exitProgram();
    void refreshText();

    std::function<void(gbutton&, stage::Event*)> funcCallBack;
    bool isDownAvailable = false;
    bool isDisableAvailable = false;
    bool b_disabled = false;
    bool b_armingDue = false;
    bool b_destroyed = false;
    std::vector<platform::Handle> handlers;
    platform::Timer itimerdelay;  // arms the return-to-player button, or quits after its press
};

}  // namespace app
