// A layer group: the scene layers of one slot of an entry, loaded together and stacked in one container. It is the unit
// that the scene manager shows, moves and destroys.
#pragma once

#include "app/appcode/transitionloader/monitorLayer.h"
#include "app/appcode/transitionloader/swfLayer.h"

namespace app::appcode::transitionloader {

/// What is asked by name acts on every layer of that name and returns the last, or null.
class layers final : public loaderCallback {
public:
    explicit layers(monitorController& controller);

    /// A group with an empty list, or with a movie that cannot be loaded, never reports.
    void loadLayers(const swfDescriptionList& descriptions, loaderCallback& callback);
    void contentLoaded(swfLayer& layer) override;
    void contentLoadedLayers(layers& /*group*/) override {}

    [[nodiscard]] bool hasLayers() const { return !LayerLst.empty(); }
    /// The name by which a group is told from another; it must have layers.
    [[nodiscard]] const std::string& firstName() const { return LayerLst.front()->name(); }

    [[nodiscard]] swfLayer* getLayer(std::string_view name) const;
    /// Shows it, playing or stopped where it stands. Unless they are kept, the others are hidden and parked.
    swfLayer* showLayer(std::string_view name, bool play = true, bool keepOthers = false);
    /// Hides and parks it; "*" means all.
    swfLayer* removeLayerFromDisplay(std::string_view name);
    /// Shows it parked.
    swfLayer* addLayerToDisplay(std::string_view name);

    void setVisible(bool visible);
    void playAll(std::string_view label, bool playIfMissing = true);
    void parkAll();
    void addEvents(bool arm, sceneManager* manager);
    void pause(bool paused);

    void startChecking() { themonitorLayer.startChecking(*this); }
    void checkFrame() { themonitorLayer.checkFrame(); }

    void unloadAndClear();
    void destroy();

    std::vector<platform::Owned<swfLayer>> LayerLst;
    stage::ClipPtr mcContainer;      // exists while the group has layers
    platform::Handle pressListener;  // the scene manager's, on the container
    double xpos = 0;                 // where the container goes back to after a transition
    double ypos = 0;
    bool b_EventsAdded = false;

private:
    monitorLayer themonitorLayer;
    loaderCallback* theloaderCallback = nullptr;
    std::size_t iLayersLoaded = 0;
};

}  // namespace app::appcode::transitionloader
