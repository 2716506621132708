// The home button over the scenes. It opens on the first tap and leaves the mode on the second, so that a stray tap
// loses nothing.
#pragma once

#include "app/appcodePackage/swfLoader/timelinemc.h"
#include "platform/Time.h"

namespace app {
class mainBase;
}

namespace app::appcodePackage {

class homeButton final : public swfLoader::timelinemc, public swfLoader::callBackTimeline {
public:
    static constexpr platform::Milliseconds TIME_TO_ACTIVE{500};     // until a placed button takes taps
    static constexpr platform::Milliseconds TIME_TO_DEACTIVE{2000};  // until an open one closes again

    /// `loaded` is called once the movie is placed in the holder.
    homeButton(stage::ClipPtr holder, mainBase& controller, std::function<void()> loaded);

    void swfLoad(const std::string& /*path*/) override {}
    void swfLoaded(timelinemc& movie) override;
    void pause(bool paused) override { timelinemc::pause(paused); }
    void destroy() override;

    /// Only while the home-button option is on.
    void setVisible(bool visible);

    bool b_isOpened = false;

private:
    void resizeButton();
    void fitToCorner() const;
    void EnableAfterTimeDelay();
    void addevents(bool on);
    void mouseDownEvt();
    void mouseUpEvt(stage::Event& event);
    void doubleClick();
    /// The movie's label call at the open state.
    void animationCompleted();
    void playOnLater();
    void timerCallBack();
    void reset();
    void clearTimers();
    void cancelSparkle() const;

    stage::ClipPtr themainMC;
    mainBase& theController;
    std::function<void()> funcloaded;
    stage::ClipPtr thisbut;
    /// A movie without it has been logged when it loaded.
    [[nodiscard]] bool hasButton() const { return thisbut != nullptr; }
    platform::Timer timeInterval;  // makes the button play on
    platform::Timer itimerDelay;   // arms it
    platform::Handle pressListener;
    platform::Handle releaseListener;
};

}  // namespace app::appcodePackage
