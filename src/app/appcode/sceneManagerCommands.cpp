// The two vocabularies by which scenes drive the engine: the command strings of a description, and the keywords in a
// movie's frame labels. Every keyword that matches applies, in the order written here.
#include "app/appcode/sceneManager.h"
#include "app/appcode/transitionloader/layers.h"
#include "platform/Text.h"

namespace app::appcode {

using platform::contains;

sceneManager::keywordMatch sceneManager::decodeSeq(std::string_view text, std::string_view keyword)
{
    const std::size_t start = text.find(keyword);
    const std::size_t open = text.find('[', start);
    const std::size_t close = text.find(']', open);
    keywordMatch match{.found = start != std::string_view::npos};
    if (close != std::string_view::npos)
        match.cmd = text.substr(open + 1, close - open - 1);
    return match;
}

void sceneManager::monitorLayerCallBack(transitionloader::monitorEvent event, swfLayer& layer, layers& group,
                                        const std::optional<std::string>& label)
{
    if (!isRunning())
        return;
    if (event == transitionloader::monitorEvent::FrameLabel) {
        readLabelSequence(label.value_or(""), layer);
        return;
    }
    const std::string& commands = layer.theswfDescription.whatToDoAtEnd;
    sequenceRead(commands, group, &layer);
    if (contains(commands, "gonextseq"))
        loadNextSeq(contains(commands, "gonextseqslide"));
}

void sceneManager::sequenceRead(std::string_view commands, layers& group, swfLayer* layer)
{
    const bool play = contains(commands, "play");
    if (layer) {
        group.showLayer(layer->name(), play, true);
        if (contains(commands, "loop"))
            layer->rewind();
        if (contains(commands, "detectmovement"))
            thedetectMovement.startDetecting(*this);
    }
    if (contains(commands, "addevents"))
        group.addEvents(true, this);
    if (contains(commands, "removeevents"))
        group.addEvents(false, this);
    if (const auto name = decodeSeq(commands, "remove").cmd)
        group.removeLayerFromDisplay(*name);
    if (const auto name = decodeSeq(commands, "load").cmd)
        startLayer(group, group.showLayer(*name, play, true));
    // A main layer that another group's string brings up starts the way its own group would start it.
    if (const auto name = decodeSeq(commands, "add").cmd)
        startLayer(*layersManager, layersManager->addLayerToDisplay(*name));
}

void sceneManager::startLayer(layers& group, swfLayer* layer)
{
    // Start commands can bring up further layers; a chain of them ends where it comes back on itself.
    if (!layer || std::find(startChain.begin(), startChain.end(), layer) != startChain.end())
        return;
    startChain.push_back(layer);
    sequenceRead(layer->theswfDescription.whatToDoAtStart, group, layer);
    startChain.pop_back();
}

void sceneManager::readLabelSequence(std::string_view label, swfLayer& layer)
{
    if (const auto target = decodeSeq(label, "gotoAndPlay").cmd)
        layer.layer_gotoAndPlay(*target);
    if (const auto target = decodeSeq(label, "gotoAndStop").cmd)
        layer.layer_gotoAndStop(*target);
    if (contains(label, "detectmovement"))
        thedetectMovement.startDetecting(*this);
    if (contains(label, "slideFinished")) {
        thedetectMovement.stopDetecting();
        theBackground->addEvents(true, this);
        theForeground->addEvents(true, this);
    }
    if (contains(label, "addevents")) {
        layer.addEvents(true, this);
        theidleSounds.startTimer();
    }
    if (contains(label, "addeventsToAllLayers"))
        layersManager->addEvents(true, this);
    if (contains(label, "removeevents"))
        layer.addEvents(false, this);
    if (contains(label, "startTimeouts"))
        theidleSounds.startTimer();
    if (contains(label, "stopTimeouts"))
        theidleSounds.stopTimer();
    if (contains(label, "resetGlobalHotSpotCounter"))
        layer.resetGlobalHotSpotCounter();
    if (contains(label, "gonextseq"))
        loadNextSeq();
}

}  // namespace app::appcode
