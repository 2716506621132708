// The curtain: a still picture of the screen that hides the display, and takes its taps, while the next one is built.
#pragma once

#include "platform/Image.h"
#include "platform/Time.h"
#include "stage/MovieClip.h"

#include <memory>

namespace app::crossCell::updater::preload {

class displayPreloadImage {
public:
    explicit displayPreloadImage(const stage::ClipPtr& scene);

    /// Replaces any current picture with a new one, which goes by itself should nobody remove it.
    void takeScreenGrab();

    /// Paints into the current picture, if there is one. For what a grab cannot see, such as a web view.
    void appendDraw(const std::shared_ptr<platform::Image>& picture, double x, double y);

    /// Removes the picture; the curtain can be used again.
    void destroy();

    [[nodiscard]] bool isShowing() const { return mcbitmapdata != nullptr; }

private:
    std::weak_ptr<stage::MovieClip> thescene;
    stage::ClipPtr holder;
    std::shared_ptr<platform::Image> mcbitmapdata;
    platform::Timer my_timedProcess;
};

}  // namespace app::crossCell::updater::preload
