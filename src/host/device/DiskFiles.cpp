#include "host/device/DiskFiles.h"

#include "host/device/Disk.h"

#include <QDir>
#include <QUuid>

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
    , data(tidied(dataFolder))
    , storage{data, "storage"}
    , trash{data, "trash"}
{
    disk::createFolder(storage);
    // Where the trash is a link this replaces the link, so that only what this app put there is emptied.
    std::error_code error;
    if (fs::exists(fs::symlink_status(trash.path(), error)))
        disk::createFolder(trash);
    for (const auto& leftover : fs::directory_iterator(trash.path(), error))
        eraseInBackground({data, trash.below / leftover.path().filename()});
}

std::optional<fs::path> DiskFiles::locate(const File& file) const
{
    if (file.folder == platform::Folder::storage) {
        const auto found = place(file.path);
        return found ? std::optional(found->path()) : std::nullopt;
    }
    if (file.path != packageRoot && !platform::isAssetPath(file.path))
        return std::nullopt;
    return assets.native() + file.path.substr(packageRoot.size());
}

std::optional<disk::Place> DiskFiles::place(const std::string& storagePath) const
{
    return platform::isConfined(storagePath) ? std::optional(disk::Place{data, storage.below / storagePath})
                                             : std::nullopt;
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
    const auto found = place(path);
    return found && disk::replace(*found, bytes);
}

bool DiskFiles::append(const std::string& path, std::string_view bytes)
{
    const auto found = place(path);
    return found && disk::append(*found, bytes);
}

bool DiskFiles::copy(const File& from, const std::string& to)
{
    const auto original = locate(from);
    const auto found = place(to);
    return original && found && disk::replaceWithCopy(*found, *original);
}

bool DiskFiles::sync(const std::string& path)
{
    const auto found = place(path);
    return found && disk::sync(*found);
}

bool DiskFiles::rename(const std::string& from, const std::string& to)
{
    const auto original = place(from);
    const auto found = place(to);
    return original && found && disk::replaceByMoving(*found, *original);
}

bool DiskFiles::remove(const std::string& path)
{
    const auto found = place(path);
    return found && disk::remove(*found);
}

bool DiskFiles::createFolder(const std::string& path)
{
    const auto found = place(path);
    return found && disk::createFolder(*found);
}

bool DiskFiles::removeFolder(const std::string& path)
{
    const auto found = place(path);
    if (!found)
        return false;
    const disk::Place doomed{data, trash.below / QUuid::createUuid().toString(QUuid::Id128).toStdString()};
    if (!disk::moveAside(*found, doomed))
        return false;
    eraseInBackground(doomed);
    return true;
}

void DiskFiles::eraseInBackground(const disk::Place& folder)
{
    const std::lock_guard lock(erasuresMutex);
    std::erase_if(erasures, [](const auto& erasure) {
        return erasure.wait_for(std::chrono::seconds::zero()) == std::future_status::ready;
    });
    erasures.push_back(std::async(std::launch::async, [folder] { disk::removeAll(folder); }));
}

void DiskFiles::excludeFromBackup(const std::string& path)
{
    if (const auto found = place(path))
        disk::excludeFromBackup(*found);
}

std::uint64_t DiskFiles::freeSpace(const std::string& path)
{
    // The storage folder is one volume, so a folder that is yet to be made has the same room as its root.
    std::error_code error;
    const auto space = fs::space(storage.path(), error);
    return error || !place(path) ? 0 : space.available;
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
    for (const File& file : {platform::storageFile(below(storage.path())),
                             platform::packageFile(std::string(packageRoot) + '/' + below(assets))}) {
        if (locate(file))
            return file;
    }
    return std::nullopt;
}

}  // namespace host
