// The information file, as a pack's copy and as the server's, and the parent area that it fills.
#include "app/globalSettings.h"
#include "app/playTips/playtipsloader.h"
#include "support/Rig.h"

const fuzz::Format fuzz::inputFormat = Format::xml;

namespace {

using app::playTips::playtipsloader;

struct Owner {
    void contentLoaded() { served = true; }
    bool served = false;
};

void load(fuzz::Rig& rig, const char* language)
{
    app::globalSettings::Language = language;
    playtipsloader loader;
    rig->run({});
    Owner owner;
    loader.runOutOftimetoLoadedXml("the menu is due");
    loader.loadContent(&owner, &Owner::contentLoaded);
    fuzz::require(playtipsloader::b_loaded && owner.served && !loader.s_previousXML.empty(), "the menu can go on");
    loader.destroy();
}

}  // namespace

void fuzz::tryInput(const std::string& input)
{
    Rig rig;
    rig.putStored("assets/webupdates/info_google.xml", input);
    rig.serve("/info_google.xml", input);
    load(rig, "qe");
    load(rig, "us");

    if (deservesWholeApp(input)) {
        rig.launchToMenu(R"({"b_showGesturesInfoPlayTipsPopUps": true})");
        rig.tapInTurn({"mcDecline", "mcAccept", "info", "tab2", "tab3", "linktoprivacy", "theCloseButton"});
    }
}
