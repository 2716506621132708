#include "host/device/DiskStores.h"

#include "host/device/Disk.h"
#include "platform/Json.h"
#include "platform/Log.h"

#include <QByteArray>

namespace host {

DiskStores::DiskStores(const std::filesystem::path& dataFolder)
    : folder(dataFolder / "stores")
{
}

std::filesystem::path DiskStores::fileOf(const std::string& name) const
{
    // Escaped, so that no name leads out of the folder.
    return folder / (QByteArray::fromStdString(name).toPercentEncoding().toStdString() + ".json");
}

nlohmann::json DiskStores::open(const std::string& name)
{
    if (const auto text = disk::read(fileOf(name))) {
        if (auto properties = platform::parseJson(*text); properties && properties->is_object())
            return std::move(*properties);
        platform::logError("the store \"" + name + "\" is corrupt and starts empty");
    }
    return nlohmann::json::object();
}

bool DiskStores::flush(const std::string& name, const nlohmann::json& properties)
{
    return disk::replace(fileOf(name), platform::jsonText(properties));
}

void DiskStores::excludeFromBackup()
{
    disk::createFolder(folder);
    disk::excludeFromBackup(folder);
}

}  // namespace host
