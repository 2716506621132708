// The two folders that the app can reach: its read-only package and its private storage folder.
#pragma once

#include "platform/Handle.h"
#include "platform/Result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class Folder { package, storage };

/// A file, by its relative path in one of the two folders. Every packaged path begins with "assets/".
struct File {
    Folder folder = Folder::package;
    std::string path;

    bool operator==(const File&) const = default;
};

File packageFile(std::string path);
File storageFile(std::string path);

/// Whether a relative path names something inside its folder: not empty, not absolute, no empty, "." or ".." segment,
/// no backslash and no control character.
bool isConfined(std::string_view path);

/// Whether it is confined and lies below "assets/".
bool isAssetPath(std::string_view path);

/// Every operation refuses a path that is not confined, and may be called from any thread. Paths given as plain text
/// lie in the storage folder; folders on the way are made as needed. A change returns whether it succeeded.
class Files {
public:
    static constexpr std::size_t largestRead = std::size_t{16} << 20U;  // bytes

    virtual ~Files() = default;

    /// True for a file or a folder.
    [[nodiscard]] virtual bool exists(const File& file) = 0;
    /// The whole file; fails for one larger than `largestRead`.
    virtual Result<std::string> read(const File& file) = 0;

    /// Replaces the file atomically.
    virtual bool write(const std::string& path, std::string_view bytes) = 0;
    virtual bool append(const std::string& path, std::string_view bytes) = 0;
    /// Replaces `to` atomically with a copy.
    virtual bool copy(const File& from, const std::string& to) = 0;
    /// Waits until what was appended is on the disk.
    virtual bool sync(const std::string& path) = 0;
    /// Syncs `from` and renames it over `to`.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    /// True also when there was no such file.
    virtual bool remove(const std::string& path) = 0;
    virtual bool createFolder(const std::string& path) = 0;
    /// The folder leaves its path at once and is emptied in the background; leftovers go at the next start.
    virtual bool removeFolder(const std::string& path) = 0;
    virtual void excludeFromBackup(const std::string& path) = 0;

    /// Bytes available to a folder of the storage; 0 when that cannot be told.
    [[nodiscard]] virtual std::uint64_t freeSpace(const std::string& path) = 0;

    /// "file://" and the native path.
    [[nodiscard]] virtual std::string url(const File& file) = 0;
    /// The reverse of `url`; nothing for an address outside both folders.
    [[nodiscard]] virtual std::optional<File> fromUrl(std::string_view url) = 0;
};

/// Reads off the event thread and answers with an event.
Handle readInBackground(File file, std::function<void(Result<std::string>)> done);

}  // namespace platform
