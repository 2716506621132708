// Operations on native paths that the files, the stores and the options share. None of them throws.
#pragma once

#include "platform/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace host::disk {

/// Fails, with a reason that does not name the file, for what is no plain file or is absurdly large.
platform::Result<std::string> read(const std::filesystem::path& file);

/// Makes the folders on the way too. Those that it makes are private to the user.
bool createFolder(const std::filesystem::path& folder);

/// Waits until the file's content is on the disk.
bool sync(const std::filesystem::path& file);

// These three sync the new content and rename it into place, so that a kill leaves the old file or the new one.
bool replace(const std::filesystem::path& file, std::string_view bytes);
bool replaceWithCopy(const std::filesystem::path& file, const std::filesystem::path& original);
bool replaceByMoving(const std::filesystem::path& file, const std::filesystem::path& original);

/// Sets the attribute by which desktop backup programs skip a file or folder, where the file system has attributes.
void excludeFromBackup(const std::filesystem::path& path);

}  // namespace host::disk
