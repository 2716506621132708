#include "app/appcode/transitionloader/monitorLayer.h"

#include "app/appcode/transitionloader/layers.h"
#include "stage/Stage.h"

namespace app::appcode::transitionloader {

monitorLayer::monitorLayer(monitorController& controller)
    : theController(controller)
{
}

void monitorLayer::startChecking(layers& group)
{
    destroy();
    layerToMonitor = &group;
    setPolling(true);
}

void monitorLayer::checkFrame()
{
    // A report may destroy the group, so its list is asked for anew at each step.
    for (std::size_t slot = 0; layerToMonitor && slot < layerToMonitor->LayerLst.size(); ++slot)
        checkLayer(*layerToMonitor->LayerLst[slot]);
}

void monitorLayer::checkLayer(swfLayer& layer)
{
    const stage::ClipPtr movie = layer.mc();
    if (!layer.isLoaded() || movie->currentFrame() == layer.preFrame)
        return;

    const int frame = layer.preFrame = movie->currentFrame();
    if (frame == movie->totalFrames()) {
        theController.monitorLayerCallBack(monitorEvent::lastFrame, layer, *layerToMonitor, std::to_string(frame));
    } else if (const auto label = movie->currentLabel(); label != layer.preLabel) {
        layer.preLabel = label;
        theController.monitorLayerCallBack(monitorEvent::FrameLabel, layer, *layerToMonitor, label);
    }
}

void monitorLayer::pause(bool paused)
{
    if (layerToMonitor)
        setPolling(!paused);
}

void monitorLayer::destroy()
{
    setPolling(false);
    layerToMonitor = nullptr;
}

void monitorLayer::setPolling(bool on)
{
    // Connecting finds the shared listener, whichever monitor has added it.
    labelPollEveryFrame = stage::current().enterFrame.connect(&theController, &monitorController::checkFrame);
    if (!on)
        labelPollEveryFrame.cancel();
}

}  // namespace app::appcode::transitionloader
