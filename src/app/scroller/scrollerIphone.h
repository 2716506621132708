// A vertical drag-and-fling scroller with an elastic overscroll, for HTML text with links and a picture. Its clip holds
// the window "theMask", the content "scrollArea" and perhaps "theScrollBar". No screen of this edition has one.
#pragma once

#include "app/scroller/scrollbar.h"
#include "platform/Watched.h"

#include <optional>
#include <vector>

namespace app::ipadinfop {
class ipadInfo;
}
namespace app::user {
class fadepostionItemsSpinner;
}

namespace app::scroller {

class scrollerIphone {
public:
    enum class motion { atRest, backToTop, backToBottom, flinging, snapping };

    /// Each frame of a bounce or a snap covers this fraction of the way that is left.
    static constexpr unsigned DampingSpeed = 3;

    /// During a drag `eventParent` hears the pointer; without one the stage does, under the owning spinner's blocker.
    explicit scrollerIphone(stage::ClipPtr scrollerClip, stage::ClipPtr eventParent = nullptr);

    void init();
    void addEvents(bool on);
    void setText(const std::string& html);
    /// Places the picture below the text.
    void addImage(const stage::DisplayObjectPtr& picture);
    void removeImage();

    /// Links tapped in the text open through this panel.
    void setipadInfo(ipadinfop::ipadInfo* panel);
    /// The spinner must outlive the scroller.
    void setCallbackForSpinner(user::fadepostionItemsSpinner* spinner) { theSpinner = spinner; }

    /// Ends the motion. The spinner reports its choice, unless a new drag is `starting`.
    void renderFinished(bool starting = false);

    /// Undoes `init`, which may follow again.
    void destroy();

    double speedFing = 0;  // units a frame
    motion bounceDirection = motion::atRest;

private:
    void measure();
    [[nodiscard]] double lowestY() const;
    void startDragging(stage::Event& press);
    void pointerMoved(const stage::Event& move);
    void released(stage::Event& release);
    void stopDragging();
    void showBlocker(bool show) const;
    void showOffset();
    void render();
    void bounce(double restingY);
    void fling();
    void snap();
    void stopMotion();

    stage::ClipPtr thismc;
    stage::ClipPtr theEventParent;
    stage::ClipPtr theMask;
    stage::ClipPtr scrollArea;
    std::optional<scrollbar> theScrollBar;
    platform::Watched<ipadinfop::ipadInfo> theipadInfo;
    user::fadepostionItemsSpinner* theSpinner = nullptr;
    double windowHeight = 0;
    double maxOffset = 0;
    std::optional<double> previousPointerY;
    platform::Handle pressListener;
    platform::Handle linkListener;
    std::vector<platform::Handle> dragListeners;
    // A fling, a snap or a bounce moves the list a step each frame: drawing that follows every frame.
    platform::Handle glideEveryFrame;
};

}  // namespace app::scroller
