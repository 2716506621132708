// A debug panel, which keeps out of sight.
#pragma once

#include "stage/MovieClip.h"

namespace app::timelineclips {

class debuggerDialog_5 final : public stage::MovieClip {
public:
    debuggerDialog_5()
    {
        addFrameScript(1, [this] {
            stop();
            setVisible(false);
        });
    }
};

}  // namespace app::timelineclips
