// The list of a content pack, through the whole update: checked, its files fetched and installed.
#include "app/contentList.h"
#include "app/checkUpdate.h"
#include "app/globalSettings.h"
#include "support/Rig.h"

const fuzz::Format fuzz::inputFormat = Format::xml;

namespace {

constexpr const char* packedBytes = "a file of the pack";

void checkInstalled(const app::contentList& list, const std::filesystem::path& dataFolder)
{
    for (std::size_t index = 0; index < list.filestoDownload.size(); ++index) {
        const double fraction = list.fractionDone(index, 0.5);
        fuzz::require(fraction >= 0 && fraction <= 1, "the bar stays within its frame");
        fuzz::require(support::readFile(dataFolder / "storage" / list.filestoDownload[index]) == packedBytes,
                      "a pack that is recorded is all there");
    }
}

}  // namespace

void fuzz::tryInput(const std::string& input)
{
    Rig rig;
    rig.serve("//updates.example/pack/list", input);  // no file name can end like this
    rig.serve("", packedBytes);

    int reports = 0;
    const auto check = std::make_shared<app::checkUpdate>("https://updates.example/pack/", "list");
    const auto listener = check->listen(app::checkUpdate::FINISHED, [&reports](stage::Event&) { ++reports; });
    rig->run(1ms);
    require(reports == 1, "the update reports once");
    // The note that keeps an install whole is a store, beside the settings record.
    for (const auto& entry : std::filesystem::directory_iterator(rig.folder.path))
        require(entry.path().filename() == "storage" || entry.path().filename() == "stores",
                "a pack stays in the storage folder");
    if (app::globalSettings::videosVersion != 1)
        checkInstalled(*app::contentList::parse(input), rig.folder.path);

    if (deservesWholeApp(input)) {
        rig.serve("/content/assets.xml", input);
        rig.launchToMenu();
    }
}
