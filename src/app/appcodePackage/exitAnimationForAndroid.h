// The exit dialog: the first press of the back key shows a hint, and a press while it shows leaves the mode.
#pragma once

#include "app/appcodePackage/swfLoader/timelinemc.h"

namespace app {
class mainBase;
}

namespace app::appcodePackage {

class exitAnimationForAndroid final : public swfLoader::timelinemc, public swfLoader::callBackTimeline {
public:
    /// `loaded` is called once the movie is placed in the holder.
    exitAnimationForAndroid(stage::ClipPtr holder, mainBase& controller, std::function<void()> loaded);

    void swfLoad(const std::string& /*path*/) override {}
    void swfLoaded(timelinemc& movie) override;
    void pause(bool paused) override { timelinemc::pause(paused); }
    void destroy() override;

    /// One press of the key. Whether it shows or leaves follows from the hint alone, not from `show`.
    void playAnimation(bool show = true);

private:
    void resizeButton();
    /// The movie's label call at the end of the hint.
    void animationCompleted();

    stage::ClipPtr themainMC;
    mainBase& theController;
    std::function<void()> funcloaded;
    stage::ClipPtr thisbut;
    /// A movie without it has been logged when it loaded.
    [[nodiscard]] bool hasButton() const { return thisbut != nullptr; }
};

}  // namespace app::appcodePackage
