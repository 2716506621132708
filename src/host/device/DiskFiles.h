// The package and the storage folder on a real disk.
#pragma once

#include "host/device/Disk.h"
#include "platform/Files.h"

#include <filesystem>
#include <future>
#include <mutex>
#include <vector>

namespace host {

class DiskFiles final : public platform::Files {
public:
    /// "assets/x" of the package is `assetFolder`/x; the storage folder is `dataFolder`/storage.
    DiskFiles(const std::filesystem::path& assetFolder, const std::filesystem::path& dataFolder);

    [[nodiscard]] bool exists(const platform::File& file) override;
    platform::Result<std::string> read(const platform::File& file) override;
    bool write(const std::string& path, std::string_view bytes) override;
    bool append(const std::string& path, std::string_view bytes) override;
    bool copy(const platform::File& from, const std::string& to) override;
    bool sync(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override;
    bool createFolder(const std::string& path) override;
    bool removeFolder(const std::string& path) override;
    void excludeFromBackup(const std::string& path) override;
    [[nodiscard]] std::uint64_t freeSpace(const std::string& path) override;
    [[nodiscard]] std::string url(const platform::File& file) override;
    [[nodiscard]] std::optional<platform::File> fromUrl(std::string_view url) override;

private:
    [[nodiscard]] std::optional<std::filesystem::path> locate(const platform::File& file) const;
    [[nodiscard]] std::optional<disk::Place> place(const std::string& storagePath) const;
    void eraseInBackground(const disk::Place& folder);

    const std::filesystem::path assets;
    const std::filesystem::path data;
    const disk::Place storage;
    const disk::Place trash;  // where removed folders wait to be emptied

    std::mutex erasuresMutex;
    std::vector<std::future<void>> erasures;  // waited for at the end
};

}  // namespace host
