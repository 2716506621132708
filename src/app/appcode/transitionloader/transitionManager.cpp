#include "app/appcode/transitionloader/transitionManager.h"

#include "app/appcode/sceneManager.h"
#include "app/appcode/transitionloader/layers.h"
#include "app/resizeForAndroid.h"
#include "app/restoredAtLaunch.h"
#include "stage/Shape.h"
#include "stage/Stage.h"

#include <utility>

namespace app::appcode::transitionloader {

namespace {

constexpr std::size_t firstMaskCount = 4;
constexpr double stepsPerFall = 3;  // the falling child drops a third of a step a frame

const restoredAtLaunch statics(transitionManager::theSpeed);

void moveAcross(stage::DisplayObject& object, double distance)
{
    object.setX(object.x() + distance);
}

}  // namespace

transitionManager::transitionManager(stage::ClipPtr canvas, sceneManager& manager)
    : canvasMC(std::move(canvas))
    , theswfManager(manager)
{
    while (lstMaskShapes.size() < firstMaskCount)
        addMask();
}

void transitionManager::addMask()
{
    const stage::Stage& screen = stage::current();
    const stage::Rect whole{0, 0, static_cast<double>(screen.stageWidth()), static_cast<double>(screen.stageHeight())};
    lstMaskShapes.push_back(std::make_shared<stage::Shape>(stage::RectSymbol{.box = whole}));
    lstMaskShapes.back()->setName("maskingShape" + std::to_string(lstMaskShapes.size()));
}

void transitionManager::maskGroup(const layers& group, double offset)
{
    if (masksInUse == lstMaskShapes.size())
        addMask();
    const stage::DisplayObjectPtr& mask = lstMaskShapes[masksInUse++];
    mask->setX(offset);
    canvasMC->addChild(mask);
    group.mcContainer->setMask(mask);
    moveAcross(*group.mcContainer, offset);
}

void transitionManager::setInitTransition(layers* outgoing, layers& incoming, transition direction, groupList moveIn,
                                          groupList moveOut)
{
    using fit = resizeForAndroid;
    idirection = direction;
    masksInUse = 0;
    theCurrentSwf = outgoing;
    theCurrentSwfInTrans = &incoming;
    lstMoveObjectsIn = std::move(moveIn);
    lstMoveObjectsOut = std::move(moveOut);

    const stage::MovieClip& home = *(outgoing ? outgoing : &incoming)->mcContainer;
    xpos = home.x();
    ypos = home.y();
    if (outgoing && (home.width() > fit::stageWidth || home.height() > fit::stageHeight))
        maskGroup(*outgoing, 0);

    const double offset = -heading() * stage::current().stageWidth();
    maskGroup(incoming, offset);
    for (layers* group : lstMoveObjectsIn) {
        group->xpos = group->mcContainer->x();
        group->ypos = group->mcContainer->y();
        if (!group->mcContainer->mask())
            maskGroup(*group, offset);
    }

    slideSpeedx = theSpeed / incoming.LayerLst.front()->theswfDescription.scaleFactorTo320x480
                  * std::max(fit::HEIGHT / fit::stageHeight, fit::WIDTH / fit::stageWidth);
}

stage::DisplayObjectPtr transitionManager::fallingChild() const
{
    return theCurrentSwf ? theCurrentSwf->LayerLst.front()->mc()->child("slideDown") : nullptr;
}

void transitionManager::startTrans()
{
    stage::current().quality = stage::Quality::medium;
    b_isAnimating = true;
    if (theCurrentSwf)
        theCurrentSwf->mcContainer->stop();
    if (const auto falling = std::dynamic_pointer_cast<stage::MovieClip>(fallingChild()))
        falling->gotoAndStop(1);
    theCurrentSwfInTrans->mcContainer->gotoAndStop(1);

    if (idirection == transition::cut)
        endTrans();
    else
        setSliding(true);
}

void transitionManager::renderTrans()
{
    const double step = heading() * theSpeed;
    for (const groupList& groups :
         {groupList{theCurrentSwf, theCurrentSwfInTrans}, lstMoveObjectsOut, lstMoveObjectsIn}) {
        for (const layers* group : groups) {
            if (group)
                moveAcross(*group->mcContainer, step);
        }
    }
    for (std::size_t mask = 0; mask < masksInUse; ++mask)
        moveAcross(*lstMaskShapes[mask], step);
    if (const auto falling = fallingChild())
        falling->setPosition(falling->x() - heading() * slideSpeedx, falling->y() + theSpeed / stepsPerFall);

    const bool pastHome = heading() * (theCurrentSwfInTrans->mcContainer->x() - xpos) > 0;
    if (pastHome)
        endTrans();
}

void transitionManager::endTrans()
{
    theCurrentSwfInTrans->mcContainer->setPosition(xpos, ypos);
    for (const layers* group : lstMoveObjectsIn)
        group->mcContainer->setPosition(group->xpos, group->ypos);

    const groupList moveIn = lstMoveObjectsIn;
    const groupList moveOut = lstMoveObjectsOut;
    destroy();
    theswfManager.TransitionCompleted(moveIn, moveOut);
}

void transitionManager::pause(bool paused)
{
    if (b_isAnimating)
        setSliding(!paused);
}

void transitionManager::setSliding(bool on)
{
    slideStepEveryFrame =
        on ? stage::current().enterFrame.connect(this, &transitionManager::renderTrans) : platform::Handle();
}

void transitionManager::destroy()
{
    stage::current().quality = stage::Quality::high;
    setSliding(false);
    b_isAnimating = false;

    groupList masked = std::exchange(lstMoveObjectsIn, {});
    masked.push_back(std::exchange(theCurrentSwf, nullptr));
    masked.push_back(std::exchange(theCurrentSwfInTrans, nullptr));
    for (const layers* group : masked) {
        if (group && group->mcContainer)
            group->mcContainer->setMask(nullptr);
    }
    for (const stage::DisplayObjectPtr& mask : lstMaskShapes)
        mask->removeFromParent();
    lstMoveObjectsOut.clear();
}

}  // namespace app::appcode::transitionloader
