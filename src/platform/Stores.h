// The local key-value stores, kept beside the storage folder and so out of any content pack's reach.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace platform {

/// A store is a JSON object whose members are its properties. It is read whole and written whole.
class Stores {
public:
    virtual ~Stores() = default;

    /// An empty object for a store that is missing or corrupt.
    [[nodiscard]] virtual nlohmann::json open(const std::string& name) = 0;

    /// Returns whether the properties reached the disk. A kill leaves the old store or the new one. Properties too
    /// large to be read back are not written.
    virtual bool flush(const std::string& name, const nlohmann::json& properties) = 0;
    /// Returns whether the store is gone; true also when there was none.
    virtual bool remove(const std::string& name) = 0;

    /// One switch for all stores.
    virtual void excludeFromBackup() = 0;
};

}  // namespace platform
