/*
 * Slides the indicator of a download bar into view and stops on the frame for the current
 * language.
 */
#include "app/progress.h"

#include "app/globalSettings.h"

namespace app {

progress::progress()
{
    addFrameScript(1, [this] {
        if (!gotoAndStop(globalSettings::Language))
            stop();
    });
}

void progress::showFraction(double fraction) const
{
    // At fraction 0.25 an indicator 200 wide sits at x = -150.
    if (const auto mcIndicator = clipAt({"mcBar", "mcIndicator"}))
        mcIndicator->setX(mcIndicator->width() * (fraction - 1));
}

}  // namespace app
