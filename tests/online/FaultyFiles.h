// The real files, except for the changes that a test refuses.
#pragma once

#include "platform/Files.h"

#include <functional>
#include <optional>

namespace online {

struct FileFaults {
    std::function<bool(const std::string& path)> refuses = [](const std::string&) { return false; };
    std::optional<std::uint64_t> freeSpace;
};

class FaultyFiles final : public platform::Files {
public:
    FaultyFiles(Files& real, const FileFaults& faults)
        : real(real)
        , faults(faults)
    {
    }

    bool write(const std::string& path, std::string_view bytes) override
    {
        return may(path) && real.write(path, bytes);
    }
    bool append(const std::string& path, std::string_view bytes) override
    {
        return may(path) && real.append(path, bytes);
    }
    bool copy(const platform::File& from, const std::string& to) override { return may(to) && real.copy(from, to); }
    bool sync(const std::string& path) override { return may(path) && real.sync(path); }
    bool rename(const std::string& from, const std::string& to) override { return may(to) && real.rename(from, to); }
    bool remove(const std::string& path) override { return may(path) && real.remove(path); }
    bool removeFolder(const std::string& path) override { return may(path) && real.removeFolder(path); }
    std::uint64_t freeSpace(const std::string& path) override
    {
        return faults.freeSpace.value_or(real.freeSpace(path));
    }

    bool exists(const platform::File& file) override { return real.exists(file); }
    platform::Result<std::string> read(const platform::File& file) override { return real.read(file); }
    bool createFolder(const std::string& path) override { return real.createFolder(path); }
    void excludeFromBackup(const std::string& path) override { real.excludeFromBackup(path); }
    std::string url(const platform::File& file) override { return real.url(file); }
    std::optional<platform::File> fromUrl(std::string_view url) override { return real.fromUrl(url); }

private:
    [[nodiscard]] bool may(const std::string& path) const { return !faults.refuses(path); }

    Files& real;
    const FileFaults& faults;
};

}  // namespace online
