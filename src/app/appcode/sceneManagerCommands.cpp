// How the engine reads the command strings of a description and the keywords in a movie's frame labels.
#include "app/appcode/sceneManager.h"
#include "app/appcode/transitionloader/layers.h"

#include <algorithm>

namespace app::appcode {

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

namespace {

using keywordArguments = std::vector<std::optional<std::string>>;

/// For each row, what it acts with: its argument, an empty text for a plain word that is there, or none.
keywordArguments lookUp(std::span<const sceneManager::keyword> vocabulary, std::string_view text)
{
    keywordArguments arguments;
    for (const auto& row : vocabulary) {
        auto match = sceneManager::decodeSeq(text, row.word);
        if (row.takesArgument)
            arguments.push_back(std::move(match.cmd));
        else
            arguments.push_back(match.found ? std::optional<std::string>("") : std::nullopt);
    }
    return arguments;
}

/// A keyword that replaces the shorter ones inside it stops them from acting where it is found itself.
void leaveOutReplaced(std::span<const sceneManager::keyword> vocabulary, keywordArguments& arguments)
{
    for (std::size_t longer = 0; longer < vocabulary.size(); ++longer) {
        if (!arguments[longer] || vocabulary[longer].withShorter != sceneManager::overlap::replaces)
            continue;
        for (std::size_t shorter = 0; shorter < vocabulary.size(); ++shorter) {
            if (shorter != longer && vocabulary[longer].word.find(vocabulary[shorter].word) != std::string_view::npos)
                arguments[shorter].reset();
        }
    }
}

}  // namespace

void sceneManager::apply(std::span<const keyword> vocabulary, std::string_view text, const keywordScope& scope)
{
    keywordArguments arguments = lookUp(vocabulary, text);
    leaveOutReplaced(vocabulary, arguments);
    for (std::size_t i = 0; i < vocabulary.size(); ++i) {
        const keyword& row = vocabulary[i];
        if (arguments[i] && row.effect && (scope.atEnd || !row.atEndOnly))
            row.effect(*this, scope, *arguments[i]);
    }
}

void sceneManager::monitorLayerCallBack(transitionloader::monitorEvent event, swfLayer& layer, layers& group,
                                        const std::optional<std::string>& label)
{
    if (!isRunning())
        return;
    if (event == transitionloader::monitorEvent::FrameLabel)
        readLabelSequence(label.value_or(""), group, layer);
    else
        sequenceRead(layer.theswfDescription.whatToDoAtEnd, group, &layer, true);
}

void sceneManager::sequenceRead(std::string_view commands, layers& group, swfLayer* layer, bool atEnd)
{
    const keywordScope scope{.group = group, .layer = layer, .play = decodeSeq(commands, "play").found, .atEnd = atEnd};
    if (layer)
        group.showLayer(layer->name(), scope.play, true);
    apply(commandKeywords(), commands, scope);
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

void sceneManager::readLabelSequence(std::string_view label, layers& group, swfLayer& layer)
{
    apply(labelKeywords(), label, {.group = group, .layer = &layer});
}

}  // namespace app::appcode
