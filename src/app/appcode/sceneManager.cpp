// The run of a mode: its start, its moves through the sequence, its pauses and its end.
#include "app/appcode/sceneManager.h"

#include "app/appcode/transitionloader/layers.h"
#include "app/contentOverride.h"
#include "app/expects.h"
#include "app/restoredAtLaunch.h"
#include "platform/Device.h"

namespace app::appcode {

using transitionloader::transition;

namespace {

const restoredAtLaunch statics(sceneManager::thedisplayPreloadImage);

}  // namespace

sceneManager::sceneManager(mainBase& root, stage::ClipPtr canvas, stage::ClipPtr sparkle,
                           navigationCallback onNavigation, std::function<void()> onTransitionComplete)
    : theMain(root)
    , mcCanvas(std::move(canvas))
    , theSparkleAnimation(std::move(sparkle))
    , callBackFunctionNavagation(std::move(onNavigation))
    , callBackFunctionTransitionComplete(std::move(onTransitionComplete))
    , theidleSounds(*this, root)
{
    // Without a canvas the manager counts as destroyed, and does nothing.
    (void)expects(mcCanvas != nullptr, "a canvas for the scene manager");
}

std::vector<std::reference_wrapper<sceneManager::groupRole>> sceneManager::scenery()
{
    std::vector<std::reference_wrapper<groupRole>> around;
    for (groupRole& role : groups) {
        if (role.drop)
            around.emplace_back(role);
    }
    return around;
}

platform::Owned<sceneManager::layers> sceneManager::makeGroup()
{
    return platform::makeOwned<layers>(*this);
}

void sceneManager::createSequence(std::vector<sceneEntry> list, bool slideInAtStart)
{
    if (isDestroyed() || !expects(!isRunning(), "one run at a time of a scene manager")
        || !expects(!list.empty(), "a sequence of at least one entry"))
        return;
    arrSwf = std::move(list);
    currentActiveScene = arrSwf.front();
    b_OnStartSideIn = slideInAtStart;
    thetransitionManager = platform::makeOwned<transitionloader::transitionManager>(mcCanvas, *this);
    for (groupRole& role : groups) {
        role.current = makeGroup();
        role.incoming = makeGroup();
    }

    b_loadedBackgroundFirstTime = true;
    loadNextGroupOfFirstEntry();
}

void sceneManager::loadNextSeq(bool slide)
{
    if (!isRunning() || b_isloadingTransiting)
        return;
    leaveEntry(slide ? transition::slideFromRight : transition::cut);
    goToEntry(icurrentSwf + 1, "next");
}

void sceneManager::loadPrevSeq(bool slide)
{
    if (!isRunning() || b_isloadingTransiting)
        return;
    leaveEntry(slide ? transition::slideFromLeft : transition::cut);
    goToEntry(icurrentSwf + arrSwf.size() - 1, "previous");
}

void sceneManager::leaveEntry(transition kind)
{
    b_transSlide = kind;
    // Going back, the layers take their exit pose before they are disarmed; going on, after.
    const bool backwards = kind == transition::slideFromLeft;
    if (backwards)
        stopAtExitPose();
    layersManager()->addEvents(false, this);
    thedetectMovement.stopDetecting();
    if (kind != transition::cut && !backwards)
        stopAtExitPose();
    thetransitionManager->destroy();
}

void sceneManager::stopAtExitPose()
{
    for (const auto& layer : layersManager()->LayerLst)
        layer->layer_gotoAndStop("exit");
}

void sceneManager::goToEntry(std::size_t index, std::string_view direction)
{
    icurrentSwf = index % arrSwf.size();
    if (const navigationCallback navigate = callBackFunctionNavagation)
        navigate(direction);
    else
        loadSequence();
}

std::optional<std::string> sceneManager::getCurrentSeqName() const
{
    if (!currentActiveScene || currentActiveScene->mainLayers.empty())
        return std::nullopt;
    return currentActiveScene->mainLayers.front().name;
}

void sceneManager::checkFrame()
{
    for (unsigned turn = 0; turn < groups.size(); ++turn) {
        for (const groupRole& role : groups) {
            if (role.pollTurn == turn && role.current)
                role.current->checkFrame();
        }
    }
}

void sceneManager::pause(bool paused)
{
    if (!isRunning())
        return;
    thetransitionManager->pause(paused);
    for (const groupRole& role : groups)
        role.current->pause(paused);
    thebackgroundMusic.pause(paused);
    theidleSounds.pause(paused);
}

void sceneManager::destroy()
{
    if (isDestroyed())
        return;
    currentActiveScene.reset();
    readAheadTimer.cancel();
    stage::readAhead({}, contentSource());  // what was read for the next entry is not wanted now
    thedetectMovement.destroy();
    resetSparkleAnimation();
    theSparkleAnimation.reset();
    platform::audio().stopAll();
    theidleSounds.clearSounds();

    // The transition goes first, for it points into the groups.
    platform::destroyAndDrop(thetransitionManager);
    for (groupRole& role : groups) {
        platform::destroyAndDrop(role.current);
        platform::destroyAndDrop(role.incoming);
    }
    lstMcLoadedAtStart.clear();
    callBackFunctionNavagation = nullptr;
    callBackFunctionTransitionComplete = nullptr;
    mcCanvas->removeAllChildren();
    mcCanvas.reset();
    thebackgroundMusic.destroy();
    thebackgroundMusic.lstSounds.clear();
}

void sceneManager::addIDLEMusic(const std::string& path)
{
    if (!isDestroyed())
        theidleSounds.addSound(path);
}

void sceneManager::addBGMusic(std::shared_ptr<platform::Sound> sound)
{
    if (!isDestroyed())
        thebackgroundMusic.addSound(std::move(sound));
}

void sceneManager::createPreloadImage(const stage::ClipPtr& scene)
{
    removePreloadImage();
    thedisplayPreloadImage = platform::makeOwned<preload::displayPreloadImage>(scene);
}

void sceneManager::showPreloadImage()
{
    if (thedisplayPreloadImage)
        thedisplayPreloadImage->takeScreenGrab();
}

void sceneManager::removePreloadImage()
{
    if (thedisplayPreloadImage)
        thedisplayPreloadImage->destroy();
}

}  // namespace app::appcode
