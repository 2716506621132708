// The scene engine, on layers whose command strings, labels and hot spots' names are the lines of the input.
#include "app/appcode/sceneManager.h"
#include "app/globalSettings.h"
#include "app/mainBase.h"
#include "support/Rig.h"
#include "support/Script.h"

const fuzz::Format fuzz::inputFormat = Format::lines;

namespace {

using app::appcode::sceneEntry;
using app::appcode::sceneManager;
using app::appcode::transitionloader::swfDescription;

class Root final : public app::mainBase {
public:
    void calledForWobbetPlayer() override {}
    void developerStartPressed() override {}
    void swfManagerloaded() override {}
    void resetAndClearToMenu() override {}
    void idleTimeoutCalled() override {}
    void reloadForLanguage() override {}
};

std::vector<sceneEntry> sequenceOf(fuzz::Script& script, const fuzz::Rig& rig)
{
    for (const std::string name : {"x", "y"})
        rig.putStored("assets/" + name + ".movie", script.movie({script.line(), script.line()}));
    const auto layer = [&script](const char* name, const char* movie) {
        swfDescription description{name, movie, script.line(), script.line()};
        const std::string& whenClicked = script.line();
        description.b_Interruptable = whenClicked.size() % 2 == 0;
        if (whenClicked.size() > 1)
            description.whatToDoWhenClicked = whenClicked;
        return description;
    };
    return {
        {{layer("a", "assets/x"), layer("left", "assets/y")}, {layer("back", "assets/y")}},
        {{layer("b", "assets/y")}, {}, {layer("front", "assets/x")}, true},
    };
}

}  // namespace

void fuzz::tryInput(const std::string& input)
{
    Rig rig;
    Script script(input);
    app::globalSettings::videosVersion = 2;
    const auto root = std::make_shared<Root>();
    rig->stage().addChild(root);
    auto scenes = platform::makeOwned<sceneManager>(*root, root, nullptr);
    rig->perform([&] { scenes->createSequence(sequenceOf(script, rig), input.size() % 2 == 0); });

    const std::function<void()> moves[] = {
        [&] { scenes->tiltLeft(); },
        [&] { scenes->shake(); },
        [&] { scenes->playIdleAnimation(script.line()); },
        [&] { scenes->goForwardFromWobbetSound(); },
        [&] { scenes->gotonextswf(); },
        [&] { scenes->loadNextSeq(true); },
        [&] { scenes->loadPrevSeq(); },
    };
    for (const auto& move : moves) {
        for (const double share : {0.25, 0.75}) {
            rig->runFrames(2);
            rig->tap(stage::Point{Rig::width * share, Rig::height / 2.0});
        }
        rig->perform(move);
    }
    rig->perform([&] { platform::destroyAndDrop(scenes); });
}
