// A new, empty folder that goes away with this object.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace support {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path path;
};

/// Makes the folders on the way, and replaces a link instead of writing through it.
void writeFile(const std::filesystem::path& file, std::string_view bytes);
std::optional<std::string> readFile(const std::filesystem::path& file);

}  // namespace support
