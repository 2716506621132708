// The two vocabularies by which scenes drive the engine: the command strings of a description, and the keywords in a
// movie's frame labels. Adding a keyword is adding a row. docs/scenes.md shows the same tables, the checks of the
// content (content/scenes/rules.py) know the label keywords, and a test holds all three together.
#include "app/appcode/sceneManager.h"
#include "app/appcode/transitionloader/layers.h"

namespace app::appcode {

using scope = sceneManager::keywordScope;

std::span<const sceneManager::keyword> sceneManager::commandKeywords()
{
    // "play" acts before the walk, for it decides how the string's own layer and the loaded ones are shown.
    static constexpr std::array rows{
        keyword{.word = "play"},
        keyword{.word = "loop",
                .effect =
                    [](sceneManager&, const scope& s, std::string_view) {
                        if (s.layer)
                            s.layer->rewind();
                    }},
        keyword{.word = "detectmovement",
                .effect =
                    [](sceneManager& m, const scope& s, std::string_view) {
                        if (s.layer)
                            m.thedetectMovement.startDetecting(m);
                    }},
        keyword{.word = "addevents",
                .withShorter = overlap::addsTo,
                .effect = [](sceneManager& m, const scope& s, std::string_view) { s.group.addEvents(true, &m); }},
        keyword{.word = "removeevents",
                .withShorter = overlap::addsTo,
                .effect = [](sceneManager& m, const scope& s, std::string_view) { s.group.addEvents(false, &m); }},
        keyword{.word = "remove",
                .takesArgument = true,
                .effect = [](sceneManager&, const scope& s,
                             std::string_view name) { s.group.removeLayerFromDisplay(name); }},
        keyword{.word = "load",
                .takesArgument = true,
                .effect = [](sceneManager& m, const scope& s,
                             std::string_view name) { m.startLayer(s.group, s.group.showLayer(name, s.play, true)); }},
        // A main layer that another group's string brings up starts the way its own group would start it.
        keyword{.word = "add",
                .takesArgument = true,
                .effect =
                    [](sceneManager& m, const scope&, std::string_view name) {
                        m.startLayer(*m.layersManager(), m.layersManager()->addLayerToDisplay(name));
                    }},
        keyword{.word = "gonextseq",
                .atEndOnly = true,
                .effect = [](sceneManager& m, const scope&, std::string_view) { m.loadNextSeq(); }},
        keyword{.word = "gonextseqslide",
                .withShorter = overlap::replaces,
                .atEndOnly = true,
                .effect = [](sceneManager& m, const scope&, std::string_view) { m.loadNextSeq(true); }},
    };
    return rows;
}

std::span<const sceneManager::keyword> sceneManager::labelKeywords()
{
    static constexpr std::array rows{
        keyword{
            .word = "gotoAndPlay",
            .takesArgument = true,
            .effect = [](sceneManager&, const scope& s, std::string_view label) { s.layer->layer_gotoAndPlay(label); }},
        keyword{
            .word = "gotoAndStop",
            .takesArgument = true,
            .effect = [](sceneManager&, const scope& s, std::string_view label) { s.layer->layer_gotoAndStop(label); }},
        keyword{
            .word = "detectmovement",
            .effect = [](sceneManager& m, const scope&, std::string_view) { m.thedetectMovement.startDetecting(m); }},
        keyword{.word = "slideFinished",
                .effect =
                    [](sceneManager& m, const scope&, std::string_view) {
                        m.thedetectMovement.stopDetecting();
                        m.theBackground()->addEvents(true, &m);
                        m.theForeground()->addEvents(true, &m);
                    }},
        keyword{.word = "addevents",
                .effect =
                    [](sceneManager& m, const scope& s, std::string_view) {
                        s.layer->addEvents(true, &m);
                        m.theidleSounds.startTimer();
                    }},
        keyword{
            .word = "addeventsToAllLayers",
            .withShorter = overlap::addsTo,
            .effect = [](sceneManager& m, const scope&, std::string_view) { m.layersManager()->addEvents(true, &m); }},
        keyword{.word = "removeevents",
                .effect = [](sceneManager& m, const scope& s, std::string_view) { s.layer->addEvents(false, &m); }},
        keyword{.word = "startTimeouts",
                .effect = [](sceneManager& m, const scope&, std::string_view) { m.theidleSounds.startTimer(); }},
        keyword{.word = "stopTimeouts",
                .effect = [](sceneManager& m, const scope&, std::string_view) { m.theidleSounds.stopTimer(); }},
        keyword{
            .word = "resetGlobalHotSpotCounter",
            .effect = [](sceneManager&, const scope& s, std::string_view) { s.layer->resetGlobalHotSpotCounter(); }},
        // Labels have no slide: one that holds "gonextseqslide" cuts.
        keyword{.word = "gonextseq",
                .effect = [](sceneManager& m, const scope&, std::string_view) { m.loadNextSeq(); }},
    };
    return rows;
}

}  // namespace app::appcode
