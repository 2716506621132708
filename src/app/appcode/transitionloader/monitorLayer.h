// Watches the movies of one layer group, and reports new labels and last frames.
#pragma once

#include "app/appcode/transitionloader/monitorController.h"
#include "platform/Handle.h"

namespace app::appcode::transitionloader {

/// Every monitor registers the same handler, its controller's. Pausing or destroying one monitor therefore stops the
/// labelPollEveryFrame of all groups, until any monitor is started or resumed.
class monitorLayer {
public:
    explicit monitorLayer(monitorController& controller);

    void startChecking(layers& group);
    /// One poll of the group.
    void checkFrame();
    void pause(bool paused);
    void destroy();

private:
    void checkLayer(swfLayer& layer);
    void setPolling(bool on);

    monitorController& theController;
    layers* layerToMonitor = nullptr;
    // A scene movie tells of its progress by the labels that its playhead passes and by reaching its last frame. They
    // are read once a frame, after every playhead has moved, so that each new label is read once.
    platform::Handle labelPollEveryFrame;
};

}  // namespace app::appcode::transitionloader
