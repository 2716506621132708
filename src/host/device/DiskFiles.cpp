#include "host/device/DiskFiles.h"

#include "host/device/Disk.h"

#include <QDir>
#include <QUuid>

#include <fstream>

namespace host {

namespace fs = std::filesystem;
using platform::File;

namespace {

constexpr std::string_view packageRoot = "assets";
constexpr std::string_view fileScheme = "file://";

/// Absolute, and without a slash at the end.
fs::path tidied(const fs::path& folder)
{
    return QDir(folder).filesystemAbsolutePath();
}

}  // namespace

DiskFiles::DiskFiles(const fs::path& assetFolder, const fs::path& dataFolder)
    : assets(tidied(assetFolder))
    , storage(tidied(dataFolder) / "storage")
    , trash(tidied(dataFolder) / "trash")
{
    disk::createFolder(storage);
    std::error_code error;
    for (const auto& leftover : fs::directory_iterator(trash, error))
        eraseInBackground(leftover);
}

std::optional<fs::path> DiskFiles::locate(const File& file) const
{
    if (file.folder == platform::Folder::storage)
        return locate(file.path);
    if (file.path != packageRoot && !platform::isAssetPath(file.path))
        return std::nullopt;
    return assets.native() + file.path.substr(packageRoot.size());
}

std::optional<fs::path> DiskFiles::locate(const std::string& storagePath) const
{
    return platform::isConfined(storagePath) ? std::optional(storage / storagePath) : std::nullopt;
}

bool DiskFiles::exists(const File& file)
{
    std::error_code error;
    const auto place = locate(file);
    return place && fs::exists(*place, error);
}

platform::Result<std::string> DiskFiles::read(const File& file)
{
    const auto place = locate(file);
    return place ? disk::read(*place) : platform::Failure{"lies outside the app's folders"};
}

bool DiskFiles::write(const std::string& path, std::string_view bytes)
{
    const auto place = locate(path);
    return place && disk::replace(*place, bytes);
}

bool DiskFiles::append(const std::string& path, std::string_view bytes)
{
    const auto place = locate(path);
    if (!place || !disk::createFolder(place->parent_path()))
        return false;
    std::ofstream output(*place, std::ios::binary | std::ios::app);
    output.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    output.close();
    return output.good();
}

bool DiskFiles::copy(const File& from, const std::string& to)
{
    const auto original = locate(from);
    const auto place = locate(to);
    return original && place && disk::replaceWithCopy(*place, *original);
}

bool DiskFiles::sync(const std::string& path)
{
    const auto place = locate(path);
    return place && disk::sync(*place);
}

bool DiskFiles::rename(const std::string& from, const std::string& to)
{
    const auto original = locate(from);
    const auto place = locate(to);
    return original && place && disk::replaceByMoving(*place, *original);
}

bool DiskFiles::remove(const std::string& path)
{
    std::error_code error;
    const auto place = locate(path);
    return place && (fs::remove(*place, error) || !fs::exists(*place, error));
}

bool DiskFiles::createFolder(const std::string& path)
{
    const auto place = locate(path);
    return place && disk::createFolder(*place);
}

bool DiskFiles::removeFolder(const std::string& path)
{
    const auto place = locate(path);
    if (!place)
        return false;
    std::error_code error;
    if (!fs::exists(*place, error))
        return true;
    const fs::path doomed = trash / QUuid::createUuid().toString(QUuid::Id128).toStdString();
    disk::createFolder(trash);
    fs::rename(*place, doomed, error);
    if (!error)
        eraseInBackground(doomed);
    return !error;
}

void DiskFiles::eraseInBackground(const fs::path& folder)
{
    const std::lock_guard lock(erasuresMutex);
    std::erase_if(erasures, [](const auto& erasure) {
        return erasure.wait_for(std::chrono::seconds::zero()) == std::future_status::ready;
    });
    erasures.push_back(std::async(std::launch::async, [folder] {
        std::error_code error;
        fs::remove_all(folder, error);
    }));
}

void DiskFiles::excludeFromBackup(const std::string& path)
{
    if (const auto place = locate(path))
        disk::excludeFromBackup(*place);
}

std::uint64_t DiskFiles::freeSpace(const std::string& path)
{
    // The storage folder is one volume, so a folder that is yet to be made has the same room as its root.
    std::error_code error;
    const auto space = fs::space(storage, error);
    return error || !locate(path) ? 0 : space.available;
}

std::string DiskFiles::url(const File& file)
{
    const auto place = locate(file);
    return place ? std::string(fileScheme) + place->native() : std::string();
}

std::optional<File> DiskFiles::fromUrl(std::string_view url)
{
    const auto below = [url](const fs::path& folder) {
        const std::string start = std::string(fileScheme) + folder.native() + '/';
        return std::string(url.starts_with(start) ? url.substr(start.size()) : "");
    };
    for (const File& file : {platform::storageFile(below(storage)),
                             platform::packageFile(std::string(packageRoot) + '/' + below(assets))}) {
        if (locate(file))
            return file;
    }
    return std::nullopt;
}

}  // namespace host
