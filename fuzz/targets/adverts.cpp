// The advert list, as a pack's copy and as the server's, with the pictures that it names and the panel that shows them.
#include "app/crossCell/updater/updatingCrossSells.h"
#include "support/Rig.h"

const fuzz::Format fuzz::inputFormat = Format::xml;

namespace {

void load(fuzz::Rig& rig)
{
    using namespace std::chrono_literals;
    app::crossCell::updater::updatingCrossSells list;
    rig->run({});
    list.runOutOftimetoLoadedXml("the menu is due");
    fuzz::require(rig->runUntil([&list] { return !list.problemDownloadingXML; }, 10s), "the menu can go on");
    for (const auto& advert : list.getAdsLoaded()) {
        list.loadImagesForAd(advert->id, nullptr);
        rig->run({});
        list.unloadAdImages(advert->id);
    }
    list.destroy();
}

}  // namespace

void fuzz::tryInput(const std::string& input)
{
    Rig rig;
    rig.putStored("assets/webupdates/mivo_ios.xml", input);
    load(rig);

    rig.serve("/mivo_ios.xml", input);
    rig.serve(".svg", "<svg viewBox='0 0 9 9'><rect width='9' height='4'/></svg>");
    rig.serve("empty.svg", "<svg viewBox='0 0 9 9'/>");
    rig.serve(".png", "no picture");
    load(rig);

    if (deservesWholeApp(input)) {
        rig.launchToMenu(R"({"b_disableCrossSells": false})");
        rig.tapInTurn({"mcAccept", "smallAd", "back_but", "smallAd", "webButton"});
    }
}
