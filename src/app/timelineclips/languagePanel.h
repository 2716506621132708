// A clip with one labelled frame for each language code.
#pragma once

#include "app/globalSettings.h"
#include "stage/MovieClip.h"

namespace app::timelineclips {

/// Whenever it comes to frame 1 it goes to the frame of the current language, or else to the US-English one.
class languagePanel : public stage::MovieClip {
public:
    languagePanel()
    {
        addFrameScript(1, [this] {
            if (!gotoAndStop(globalSettings::Language) && !gotoAndStop("us"))
                stop();
        });
    }
};

using checking_14 = languagePanel;  // the update-check panel
using cancel_15 = languagePanel;    // a cancel button

}  // namespace app::timelineclips
