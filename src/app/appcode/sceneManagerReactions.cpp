// How a scene answers the child: taps, tilts, shakes, silence, and the sparkle under a finger.
#include "app/appcode/sceneManager.h"
#include "app/appcode/transitionloader/layers.h"
#include "app/appcode/wobbetSensor/wobbetAudioSensor.h"
#include "stage/Stage.h"

namespace app::appcode {

namespace {

// Main layers of these names, where a scene has them, are brought up by a movement and put away by any other.
constexpr std::string_view tiltLeftLayer = "tiltleft";
constexpr std::string_view tiltRightLayer = "tiltright";
constexpr std::string_view shakeLayer = "shake";
constexpr std::string_view bopLayer = "bop";

constexpr int sparkleBurstFrame = 2;
constexpr double sparkleParkingX = -200;  // pixels: off screen

}  // namespace

void sceneManager::playHotSpot(std::string_view label, swfLayer& layer, bool allLayers)
{
    if (!isRunning())
        return;
    resetSparkleAnimation();
    theidleSounds.stopTimer();

    if (label == "nextSceneExitAll") {
        gotonextswf(true);
    } else if (label == "nextScene") {
        gotonextswf();
    } else if (label == "nextSceneIPad") {
        loadNextSeq(true);
    } else if (label == "prevSceneIPad") {
        loadPrevSeq(true);
    } else {
        thedetectMovement.stopDetecting();
        if (allLayers)
            layersManager()->playAll(label, false);
        else
            layer.layer_gotoAndPlay(label);
    }
}

void sceneManager::gotonextswf(bool exitAll)
{
    if (!isRunning() || b_isloadingTransiting)
        return;
    thedetectMovement.stopDetecting();

    if (const swfLayer* exitLayer = layersManager()->getLayer("exit")) {
        layersManager()->showLayer(exitLayer->name());
        sequenceRead(exitLayer->theswfDescription.whatToDoAtStart, *layersManager());
    } else {
        layersManager()->playAll("exit");
        if (exitAll) {
            for (groupRole& role : scenery())
                role.current->playAll("exit");
        }
    }
    theidleSounds.stopTimer();
}

void sceneManager::tiltLeft()
{
    reactToMovement(tiltLeftLayer);
}

void sceneManager::tiltRight()
{
    reactToMovement(tiltRightLayer);
}

void sceneManager::shake()
{
    reactToMovement(shakeLayer);
}

void sceneManager::reactToMovement(std::string_view layerName)
{
    if (!isRunning())
        return;
    theidleSounds.stopTimer();
    for (layers* group : {theBackground().get(), theForeground().get(), layersManager().get()})
        group->addEvents(false, this);
    for (const std::string_view other : {tiltLeftLayer, tiltRightLayer, bopLayer}) {
        if (other != layerName)
            layersManager()->removeLayerFromDisplay(other);
    }

    if (swfLayer* slideLayer = layersManager()->addLayerToDisplay(layerName)) {
        slideLayer->rewind();
    } else if (playMovementVariants(layerName)) {
        // The variant's own labels will arm the scene again.
        thedetectMovement.stopDetecting();
        return;
    }
    theidleSounds.startTimer();
    for (groupRole& role : scenery())
        role.current->addEvents(true, this);
}

bool sceneManager::playMovementVariants(std::string_view layerName)
{
    bool played = false;
    for (const auto& layer : layersManager()->LayerLst) {
        const std::string variant = layer->doSlide_ShakeMovement(layerName == tiltRightLayer,
                                                                 layerName == tiltLeftLayer, layerName == shakeLayer);
        if (!variant.empty()) {
            layer->layer_gotoAndPlay(variant);
            played = true;
        }
    }
    return played;
}

void sceneManager::playIdleAnimation(std::string_view label)
{
    if (isRunning())
        layersManager()->playAll(label, false);
}

void sceneManager::playSparkleAnimation(const stage::Event& press)
{
    playSparkleAt(press.position);
}

void sceneManager::playSparkleAt(stage::Point point)
{
    if (!hasSparkle())
        return;
    theSparkleAnimation->setPosition(point.x, point.y);
    theSparkleAnimation->gotoAndPlay(sparkleBurstFrame);
}

void sceneManager::resetSparkleAnimation()
{
    if (!hasSparkle())
        return;
    theSparkleAnimation->gotoAndStop(1);
    theSparkleAnimation->setX(sparkleParkingX);
}

void sceneManager::goForwardFromWobbetSound()
{
    if (!isRunning() || disableTazzleSensor)
        return;
    bool tapped = false;
    for (std::size_t slot = 0; isRunning() && slot < layersManager()->LayerLst.size(); ++slot)
        tapped = layersManager()->LayerLst[slot]->callHotSpotFromAudioSensor() || tapped;
    if (!tapped && !wobbetSensor::wobbetAudioSensor::b_SparklePlaying)
        playSparkleAt({stage::current().stageWidth() / 2.0, stage::current().stageHeight() / 2.0});
}

}  // namespace app::appcode
