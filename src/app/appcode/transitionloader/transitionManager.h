// Brings a loaded entry on screen: at once, or by a slide in which the old groups and the new travel together.
#pragma once

#include "stage/MovieClip.h"

#include <vector>

namespace app::appcode {
class sceneManager;
}

namespace app::appcode::transitionloader {

class layers;
using groupList = std::vector<layers*>;

enum class transition { cut, slideFromLeft, slideFromRight };

class transitionManager {
public:
    static constexpr unsigned defaultSpeed = 160;
    static inline unsigned theSpeed = defaultSpeed;  // pixels a frame

    transitionManager(stage::ClipPtr canvas, sceneManager& manager);

    /// Masks the groups and moves the incoming ones aside. `moveIn` and `moveOut` travel with the two main groups.
    void setInitTransition(layers* outgoing, layers& incoming, transition direction = transition::cut,
                           groupList moveIn = {}, groupList moveOut = {});
    /// A cut has told the scene manager of its end before this returns.
    void startTrans();
    void pause(bool paused);

    /// Back to idle, without a word to the scene manager; it can then be used again.
    void destroy();

private:
    void renderTrans();
    void endTrans();
    void addMask();
    void maskGroup(const layers& group, double offset);
    void setSliding(bool on);
    /// +1 while everything moves to the right, -1 while it moves to the left.
    [[nodiscard]] double heading() const { return idirection == transition::slideFromLeft ? 1 : -1; }
    /// The child of the outgoing scene that drops out of the picture instead of sliding away.
    [[nodiscard]] stage::DisplayObjectPtr fallingChild() const;

    stage::ClipPtr canvasMC;
    sceneManager& theswfManager;
    layers* theCurrentSwf = nullptr;
    layers* theCurrentSwfInTrans = nullptr;
    groupList lstMoveObjectsIn;
    groupList lstMoveObjectsOut;
    double xpos = 0;  // the home position
    double ypos = 0;
    transition idirection = transition::cut;
    bool b_isAnimating = false;
    double slideSpeedx = 0;  // one step in the falling child's own units
    std::vector<stage::DisplayObjectPtr> lstMaskShapes;
    std::size_t masksInUse = 0;
    // A slide moves the scenes one step a frame until they are in place: drawing that must follow every frame.
    platform::Handle slideStepEveryFrame;
};

}  // namespace app::appcode::transitionloader
