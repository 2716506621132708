// Label calls, one to a line: on a screen that offers the common operations, and on the app's own screens.
#include "app/appcodePackage/swfLoader/timelinemc.h"
#include "app/globalSettings.h"
#include "platform/Owned.h"
#include "support/Rig.h"
#include "support/Script.h"

const fuzz::Format fuzz::inputFormat = Format::lines;

namespace {

using namespace app::appcodePackage::swfLoader;

class Screen final : public timelinemc, public callBackTimeline {
public:
    Screen()
        : timelinemc(this)
        , polling(stage::current().exitFrame.connect([this] { checkLabel(); }))
    {
    }

    void swfLoad(const std::string& path) override { loadSwf(path); }
    void pause(bool paused) override { timelinemc::pause(paused); }
    void destroy() override { timelinemc::destroy(); }

    void swfLoaded(timelinemc& /*movie*/) override
    {
        stage::current().addChild(thismc);
        monitorLayer();
        playMC({}, "door");
        playMC();
    }

private:
    platform::Handle polling;
};

}  // namespace

void fuzz::tryInput(const std::string& input)
{
    Rig rig;
    Script script(input);
    app::globalSettings::videosVersion = 2;
    rig.putStored("assets/a.movie", script.movie({"door", "lid"}));
    auto screen = platform::makeOwned<Screen>();
    rig->perform([&] { screen->loadSwf("assets/a"); });
    for (const bool paused : {true, false, false}) {
        rig->runFrames(5);
        rig->perform([&] { screen->pause(paused); });
    }
    rig->perform([&] { platform::destroyAndDrop(screen); });

    if (deservesWholeApp(input)) {
        for (const char* movie :
             {"assets/settings.movie", "assets/homeButtonandroid.movie", "assets/dialogOnExitportrait.movie"})
            rig.putStored(movie, script.relabelled(movie));
        rig.launchToMenu(R"({"Language": "us", "videosVersion": 2})");
        rig.tapInTurn({"mcAccept", "playMode1"});
        for (int presses = 0; presses < 2; ++presses) {
            rig->key(platform::Key::back);
            rig->run(1s);
        }
    }
}
