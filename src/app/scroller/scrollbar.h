// The scroll bar of a scroller: a thumb on a background, which fades in while the content moves.
#pragma once

#include "stage/MovieClip.h"

namespace app::scroller {

class scrollbar {
public:
    explicit scrollbar(stage::ClipPtr barClip);

    void init(double largestOffset);
    void render(double offset);
    void fadeInOut(bool in = true);
    void setVisible(bool visible);
    void destroy();

private:
    stage::ClipPtr thismc;
    stage::ClipPtr scrollThumb;
    stage::ClipPtr scrollbg;
    double travel = 0;  // of the thumb
    double maxOffset = 0;
    bool b_visible = true;
    platform::Handle fade;
};

}  // namespace app::scroller
