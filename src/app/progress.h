// The panel of a content-pack download: a bar and a cancel button. It is the class "progress" of the root movie.
#pragma once

#include "stage/MovieClip.h"

namespace app {

class progress final : public stage::MovieClip {
public:
    progress();

    /// Fills that fraction of the bar.
    void showFraction(double fraction) const;
};

}  // namespace app
