#include "host/device/DiskStores.h"

#include "host/device/Disk.h"
#include "platform/Json.h"
#include "platform/Log.h"

#include <QByteArray>

namespace host {

namespace {

constexpr std::string_view storeSuffix = ".json";

}  // namespace

/// A save that was killed before its rename leaves its new content beside the store, which nothing else would remove.
DiskStores::DiskStores(const std::filesystem::path& dataFolder)
    : dataFolder(dataFolder)
{
    disk::removeUnfinishedReplacements({dataFolder, "stores"}, storeSuffix);
}

disk::Place DiskStores::fileOf(const std::string& name) const
{
    // Escaped, so that no name leads out of the folder.
    return {dataFolder,
            "stores/" + QByteArray::fromStdString(name).toPercentEncoding().toStdString() + std::string(storeSuffix)};
}

nlohmann::json DiskStores::open(const std::string& name)
{
    const auto file = fileOf(name);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file.path(), error)))
        return nlohmann::json::object();
    // A store is never larger than the reader takes, so a larger file is as damaged as one that does not parse.
    if (const auto text = disk::read(file.path(), platform::largestJson)) {
        if (auto properties = platform::parseJson(*text); properties && properties->is_object())
            return std::move(*properties);
    }
    platform::logError("the store \"" + name + "\" is corrupt and starts empty");
    return nlohmann::json::object();
}

/// A store that `open` would take for corrupt is not written: the one before it is kept, and the caller told.
bool DiskStores::flush(const std::string& name, const nlohmann::json& properties)
{
    const std::string text = platform::jsonText(properties);
    return text.size() <= platform::largestJson && disk::replace(fileOf(name), text);
}

bool DiskStores::remove(const std::string& name)
{
    return disk::remove(fileOf(name));
}

void DiskStores::excludeFromBackup()
{
    const disk::Place folder{dataFolder, "stores"};
    disk::createFolder(folder);
    disk::excludeFromBackup(folder);
}

}  // namespace host
