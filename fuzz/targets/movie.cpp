// A downloaded movie: loaded, played, jumped about in, pressed and painted, and its library instantiated.
#include "stage/Loader.h"
#include "support/Showing.h"

const fuzz::Format fuzz::inputFormat = Format::json;

void fuzz::tryInput(const std::string& input)
{
    Rig rig;
    rig.putStored("assets/fuzzed.movie", input);
    stage::ClipPtr root;
    const auto loading = stage::loadMovie("assets/fuzzed", stage::Source::storageFirst,
                                          [&root](const auto& movie) { root = movie ? *movie : nullptr; });
    rig->run({});
    if (!root)
        return;

    rig->perform([&] {
        root->setScale(0.5);
        rig->stage().addChild(root);
    });
    for (const int frame : {1, root->totalFrames() / 2, root->totalFrames() - 1}) {
        rig->perform([&] { root->gotoAndPlay(frame); });
        touchAndPaint(rig);
        rig->runFrames(2);
    }
    rig->perform([&] {
        for (const auto& label : root->labels())
            root->gotoAndStop(label.name);
        for (const auto& symbol : root->movie()->library)
            stage::instantiate(symbol.second);
        stage::unload(root);
    });
}
