// Operations on native paths that the files, the stores and the options share. None of them throws.
#pragma once

#include "platform/Files.h"
#include "platform/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace host::disk {

/// Something of the app's own below a folder that it trusts. Below `root` no link is followed by a change: a link
/// where a file or a folder of the app's should be is damage, and the link itself is what gets replaced or removed.
/// So nothing outside `root` is ever written, truncated or deleted through one.
struct Place {
    std::filesystem::path root;
    std::filesystem::path below;  // relative, and confined

    [[nodiscard]] std::filesystem::path path() const { return root / below; }
    [[nodiscard]] Place parent() const { return {root, below.parent_path()}; }
};

/// Fails, with a reason that does not name the file, for what is no plain file or is larger than `largest`.
platform::Result<std::string> read(const std::filesystem::path& file,
                                   std::size_t largest = platform::Files::largestRead);

/// Makes the folders on the way too. Those that it makes are private to the user.
bool createFolder(const std::filesystem::path& folder);
/// The same below a trusted root, where a link on the way gives way to a folder.
bool createFolder(const Place& folder);

/// Waits until the file's content is on the disk. A link is no file of the app's.
bool sync(const Place& file);

// These three sync the new content, rename it into place and sync the folder, so that a kill or a power cut leaves
// the old file or the new one, and no later write outlasts the rename.
bool replace(const Place& file, std::string_view bytes);
bool replaceWithCopy(const Place& file, const std::filesystem::path& original);
bool replaceByMoving(const Place& file, const Place& original);

bool append(const Place& file, std::string_view bytes);

/// A file or an empty folder. True also when there was none.
bool remove(const Place& file);
/// Renames it to `aside`, from where it can be emptied at leisure. True also when there was none.
bool moveAside(const Place& file, const Place& aside);
/// Removes it and all that it holds, following no link. Of a link, only the link goes.
void removeAll(const Place& folder);

/// Removes what replacements that were killed before their rename left in the folder: the plain files named after a
/// file whose name ends in `suffix`, a dot and the id of the replacement. Nothing else, not even a look-alike, goes.
void removeUnfinishedReplacements(const Place& folder, std::string_view suffix);

/// Sets the attribute by which desktop backup programs skip a file or folder, where the file system has attributes.
void excludeFromBackup(const Place& place);

}  // namespace host::disk
