// The key-value stores on a real disk: one JSON file each.
#pragma once

#include "host/device/Disk.h"
#include "platform/Stores.h"

#include <filesystem>

namespace host {

class DiskStores final : public platform::Stores {
public:
    /// A store is `dataFolder`/stores/NAME.json.
    explicit DiskStores(const std::filesystem::path& dataFolder);

    [[nodiscard]] nlohmann::json open(const std::string& name) override;
    bool flush(const std::string& name, const nlohmann::json& properties) override;
    bool remove(const std::string& name) override;
    void excludeFromBackup() override;

private:
    [[nodiscard]] disk::Place fileOf(const std::string& name) const;

    const std::filesystem::path dataFolder;
};

}  // namespace host
