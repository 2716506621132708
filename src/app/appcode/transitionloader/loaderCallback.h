// Hears that a scene layer, or a whole group of them, has loaded.
#pragma once

namespace app::appcode::transitionloader {

class layers;
class swfLayer;

class loaderCallback {
public:
    /// The layer's movie is in and has been prepared.
    virtual void contentLoaded(swfLayer& layer) = 0;
    /// All of the group's movies sit in its container.
    virtual void contentLoadedLayers(layers& group) = 0;

protected:
    ~loaderCallback() = default;
};

}  // namespace app::appcode::transitionloader
