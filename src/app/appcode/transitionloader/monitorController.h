// Drives the frame monitors of a scene, and hears what they find.
#pragma once

#include <optional>
#include <string>

namespace app::appcode::transitionloader {

class layers;
class swfLayer;

enum class monitorEvent {
    lastFrame,   // the label is that frame's number
    FrameLabel,  // the label in effect has changed, perhaps to none
};

class monitorController {
public:
    virtual void monitorLayerCallBack(monitorEvent event, swfLayer& layer, layers& group,
                                      const std::optional<std::string>& label) = 0;

    /// The one per-frame handler that all monitors share.
    virtual void checkFrame() = 0;

protected:
    ~monitorController() = default;
};

}  // namespace app::appcode::transitionloader
