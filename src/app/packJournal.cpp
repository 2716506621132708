#include "app/packJournal.h"

#include "app/globalSettings.h"
#include "app/mainBase.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Stores.h"

#include <algorithm>

namespace app {

namespace {

using platform::Json;

constexpr const char* STORE_NAME = "packJournal";  // a store, out of reach of the names that a list gives

bool note(const contentList& list, bool b_installing)
{
    return platform::stores().flush(
        STORE_NAME, {{"version", list.filesVersion}, {"files", list.filestoDownload}, {"installing", b_installing}});
}

/// A note that this app did not write: which files are new is unknown, so no pack can be trusted until the next.
bool isDamaged(const Json& noted)
{
    if (!noted.contains("files") || !noted.contains("version") || !noted.contains("installing"))
        return true;
    const auto& files = noted.at("files");
    return !files.is_array() || !noted.at("version").is_number() || !noted.at("installing").is_boolean()
           || !std::all_of(files.begin(), files.end(), [](const Json& name) {
                  // The rule that every list's names pass, so that no note can name a file that a pack could not.
                  return name.is_string() && platform::isAssetPath(name.get<std::string>());
              });
}

/// A file whose download is gone has been put in place already. The renames never go back, so doing them again after
/// a kill is safe. The rename comes first, since a disk that fails a look for the download would otherwise pass the old
/// file for the new.
bool putFileInPlace(const std::string& name)
{
    auto& files = platform::files();
    const std::string download = contentList::temporaryFile(name);
    if (files.rename(download, name) || !files.exists(platform::storageFile(download)))
        return true;
    // Where the old pack had a folder, no rename can replace it, and what it holds has no place in the new pack.
    return files.exists(platform::storageFile(name)) && files.removeFolder(name) && files.rename(download, name);
}

bool putInPlace(const Json& files)
{
    return std::all_of(files.begin(), files.end(),
                       [](const Json& entry) { return putFileInPlace(entry.get<std::string>()); });
}

/// Until the renames that are left succeed, which a later take-up tries again, the files are a mix of two packs: the
/// packaged content serves meanwhile, rather than that mix under the old version.
bool install(const Json& files, double version)
{
    const bool b_inPlace = putInPlace(files);
    globalSettings::videosVersion = b_inPlace ? version : 1;
    return mainBase::saveData() && b_inPlace;
}

}  // namespace

bool packJournal::noteDownloads(const contentList& list)
{
    return note(list, false);
}

bool packJournal::noteInstall(const contentList& list)
{
    return note(list, true);
}

bool packJournal::takeUp()
{
    const Json noted = platform::stores().open(STORE_NAME);
    if (noted.empty())
        return true;
    if (isDamaged(noted)) {
        platform::logError("the content pack's journal is damaged; the packaged content serves until the next pack");
        globalSettings::videosVersion = 1;
        if (!mainBase::saveData())
            return false;
    } else {
        const Json& files = noted.at("files");
        const bool b_done = noted.at("installing").get<bool>()
                                ? install(files, noted.at("version").get<double>())
                                : contentList::removeTemporaryFiles(files.get<std::vector<std::string>>());
        if (!b_done)
            return false;
    }
    return forget();
}

bool packJournal::forget()
{
    return platform::stores().remove(STORE_NAME);
}

}  // namespace app
