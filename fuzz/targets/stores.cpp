// The settings record and the analytics queue. They share no property, so one input serves as both files.
#include "app/saveRetrieveDetails.h"
#include "app/swrve/Swrve.h"
#include "support/Rig.h"

const fuzz::Format fuzz::inputFormat = Format::json;

namespace {

std::optional<std::string> readAndSaveRecord(const fuzz::Rig& rig)
{
    app::saveRetrieveDetails record;
    record.retrieveDetails();
    record.saveDetails();
    return support::readFile(rig.folder.path / "stores/appinfo.json");
}

}  // namespace

void fuzz::tryInput(const std::string& input)
{
    Rig rig;
    const auto putStores = [&] {
        rig.putStore("appinfo", input);
        rig.putStore("swrveQueue", input);
    };
    putStores();
    const auto saved = readAndSaveRecord(rig);
    require(saved == readAndSaveRecord(rig), "a saved record comes back as it was");
    {
        app::swrve::Swrve analytics(1, "key");
        rig->run({});
        rig->suspend();
        rig.serve("/batch", "");
        rig->resume();
    }

    if (deservesWholeApp(input)) {
        putStores();
        rig.launchToMenu(R"({"swrveDoEvents": true, "b_disableCrossSells": false})");
        rig.tapInTurn({"mcAccept", "info", "theCloseButton", "playMode1"});
    }
}
