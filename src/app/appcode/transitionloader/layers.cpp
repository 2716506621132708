#include "app/appcode/transitionloader/layers.h"

namespace app::appcode::transitionloader {

layers::layers(monitorController& controller)
    : themonitorLayer(controller)
{
}

void layers::loadLayers(const swfDescriptionList& descriptions, loaderCallback& callback)
{
    unloadAndClear();
    mcContainer = std::make_shared<stage::MovieClip>();
    iLayersLoaded = 0;
    theloaderCallback = &callback;
    for (const swfDescription& description : descriptions) {
        LayerLst.push_back(platform::makeOwned<swfLayer>());
        LayerLst.back()->loadLayer(description, *this);
        LayerLst.back()->setLayers(*this);
    }
}

void layers::contentLoaded(swfLayer& /*layer*/)
{
    if (++iLayersLoaded != LayerLst.size())
        return;
    for (const auto& layer : LayerLst)
        mcContainer->addChild(layer->mc());
    theloaderCallback->contentLoadedLayers(*this);
}

swfLayer* layers::getLayer(std::string_view name) const
{
    const auto last =
        std::find_if(LayerLst.rbegin(), LayerLst.rend(), [&](const auto& layer) { return layer->name() == name; });
    return last == LayerLst.rend() ? nullptr : last->get();
}

swfLayer* layers::showLayer(std::string_view name, bool play, bool keepOthers)
{
    for (const auto& layer : LayerLst) {
        if (layer->name() == name) {
            layer->setVisible(true);
            if (play)
                layer->layer_gotoAndPlay();
            else
                layer->layer_gotoAndStop();
        } else if (!keepOthers) {
            layer->setVisible(false);
            layer->park();
        }
    }
    return getLayer(name);
}

swfLayer* layers::removeLayerFromDisplay(std::string_view name)
{
    swfLayer* last = nullptr;
    for (const auto& layer : LayerLst) {
        if (name == "*" || layer->name() == name) {
            layer->setVisible(false);
            layer->park();
            last = layer.get();
        }
    }
    return last;
}

swfLayer* layers::addLayerToDisplay(std::string_view name)
{
    for (const auto& layer : LayerLst) {
        if (layer->name() == name) {
            layer->setVisible(true);
            layer->park();
        }
    }
    return getLayer(name);
}

void layers::setVisible(bool visible)
{
    for (const auto& layer : LayerLst)
        layer->setVisible(visible);
}

void layers::playAll(std::string_view label, bool playIfMissing)
{
    for (const auto& layer : LayerLst)
        layer->layer_gotoAndPlay(label, playIfMissing);
}

void layers::parkAll()
{
    for (const auto& layer : LayerLst)
        layer->park();
}

void layers::addEvents(bool arm, sceneManager* manager)
{
    b_EventsAdded = arm;
    for (const auto& layer : LayerLst)
        layer->addEvents(arm, manager);
}

void layers::pause(bool paused)
{
    for (const auto& layer : LayerLst)
        layer->pause(paused);
    themonitorLayer.pause(paused);
}

void layers::unloadAndClear()
{
    pressListener.cancel();
    if (mcContainer) {
        mcContainer->removeFromParent();
        mcContainer->removeAllChildren();
        mcContainer.reset();
    }
    for (const auto& layer : LayerLst)
        layer->destroy();
    LayerLst.clear();
}

void layers::destroy()
{
    unloadAndClear();
    themonitorLayer.destroy();
}

}  // namespace app::appcode::transitionloader
