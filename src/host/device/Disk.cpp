#include "host/device/Disk.h"

#include <QFile>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace host::disk {

namespace fs = std::filesystem;

namespace {

constexpr qint64 copyBlock = qint64{256} << 10U;  // bytes
constexpr std::size_t replacementIdLength = 32;   // hex digits

/// A new name beside the target, which no link can stand in for: its own, a dot, and a fresh id.
std::string replacementName(const fs::path& target)
{
    return target.native() + '.' + QUuid::createUuid().toString(QUuid::Id128).toStdString();
}

/// Whether the name is one that `replacementName` gives a file whose name ends in `suffix`.
bool isReplacementName(std::string_view name, std::string_view suffix)
{
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot <= suffix.size() || !name.substr(0, dot).ends_with(suffix))
        return false;
    const auto id = name.substr(dot + 1);
    const auto isDigit = [](char digit) { return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f'); };
    return id.size() == replacementIdLength && std::all_of(id.begin(), id.end(), isDigit);
}

bool openPlainFile(QFile& file)
{
    std::error_code error;
    return fs::is_regular_file(file.filesystemFileName(), error) && file.open(QIODevice::ReadOnly);
}

bool isLink(const fs::path& path)
{
    std::error_code error;
    return fs::is_symlink(fs::symlink_status(path, error));
}

bool isThere(const fs::path& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// Removes the links among the folders on the way to the place: what lies behind one was never the app's.
bool clearWay(const Place& place)
{
    fs::path reached = place.root;
    for (const auto& segment : place.below.parent_path()) {
        reached /= segment;
        if (isLink(reached) && ::remove(reached.c_str()) != 0)
            return false;
    }
    return true;
}

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A descriptor of the plain file itself, never of what a link leads to, nor one that waits for a reader.
int openPlain(const fs::path& file, int flags)
{
    const int descriptor = ::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    struct stat status {};
    if (descriptor >= 0 && (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

/// A rename is on the disk only once its folder is: without this, a power cut after a later write that depends on it
/// (the version of a pack, the end of its journal) could keep that write and lose the rename.
bool syncFolder(const fs::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool done = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && done;
}

template <typename Fill>
bool replaceWith(const Place& file, Fill fill)
{
    if (!createFolder(file.parent()))
        return false;
    const fs::path target = file.path();
    const std::string temporary = replacementName(target);
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return false;
    bool done = fill(descriptor) && ::fsync(descriptor) == 0;
    done = ::close(descriptor) == 0 && done;
    // Renaming over a link replaces the link, and leaves what it leads to alone.
    done = done && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!done)
        ::remove(temporary.c_str());
    return done && syncFolder(target.parent_path());
}

}  // namespace

platform::Result<std::string> read(const fs::path& file, std::size_t largest)
{
    QFile input(file);
    if (!openPlainFile(input))
        return platform::Failure{input.exists() ? "cannot be read" : "there is no such file"};
    const qint64 size = input.size();
    if (size > static_cast<qint64>(largest))
        return platform::Failure{"is too large"};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (input.read(bytes.data(), size) != size)
        return platform::Failure{"cannot be read"};
    return bytes;
}

bool createFolder(const fs::path& folder)
{
    std::error_code error;
    if (fs::is_directory(folder, error))
        return true;
    fs::path reached;
    for (const auto& segment : folder)
        ::mkdir((reached /= segment).c_str(), S_IRWXU);
    return fs::is_directory(folder, error);
}

bool createFolder(const Place& folder)
{
    if (!createFolder(folder.root))
        return false;
    fs::path reached = folder.root;
    for (const auto& segment : folder.below) {
        reached /= segment;
        if (isLink(reached))
            ::remove(reached.c_str());
        ::mkdir(reached.c_str(), S_IRWXU);
    }
    std::error_code error;
    return fs::is_directory(fs::symlink_status(reached, error)) || reached == folder.root;
}

bool sync(const Place& file)
{
    const int descriptor = clearWay(file) ? openPlain(file.path(), O_RDONLY) : -1;
    if (descriptor < 0)
        return false;
    const bool done = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && done;
}

bool replace(const Place& file, std::string_view bytes)
{
    return replaceWith(file, [bytes](int output) { return writeAll(output, bytes); });
}

bool replaceWithCopy(const Place& file, const fs::path& original)
{
    QFile input(original);
    return openPlainFile(input) && replaceWith(file, [&input](int output) {
               while (!input.atEnd()) {
                   const QByteArray block = input.read(copyBlock);
                   if (block.isEmpty() || !writeAll(output, {block.data(), static_cast<std::size_t>(block.size())}))
                       return false;
               }
               return true;
           });
}

bool replaceByMoving(const Place& file, const Place& original)
{
    return sync(original) && createFolder(file.parent()) && ::rename(original.path().c_str(), file.path().c_str()) == 0
           && syncFolder(file.path().parent_path());
}

bool append(const Place& file, std::string_view bytes)
{
    if (!createFolder(file.parent()))
        return false;
    const fs::path target = file.path();
    if (isLink(target))
        ::remove(target.c_str());
    const int descriptor = openPlain(target, O_WRONLY | O_APPEND | O_CREAT);
    if (descriptor < 0)
        return false;
    const bool done = writeAll(descriptor, bytes);
    return ::close(descriptor) == 0 && done;
}

bool remove(const Place& file)
{
    std::error_code error;
    return clearWay(file) && (fs::remove(file.path(), error) || !isThere(file.path()));
}

bool moveAside(const Place& file, const Place& aside)
{
    if (!clearWay(file))
        return false;
    if (!isThere(file.path()))
        return true;
    return createFolder(aside.parent()) && ::rename(file.path().c_str(), aside.path().c_str()) == 0;
}

void removeAll(const Place& folder)
{
    std::error_code error;
    if (clearWay(folder))
        fs::remove_all(folder.path(), error);  // which removes a link, and follows none
}

void removeUnfinishedReplacements(const Place& folder, std::string_view suffix)
{
    std::error_code error;
    if (!clearWay(folder) || isLink(folder.path()))
        return;
    for (const auto& entry : fs::directory_iterator(folder.path(), error)) {
        if (isReplacementName(entry.path().filename().native(), suffix)
            && fs::is_regular_file(fs::symlink_status(entry.path(), error)))
            ::remove(entry.path().c_str());
    }
}

void excludeFromBackup(const Place& place)
{
    constexpr std::string_view value = "false";
    if (clearWay(place))
        ::lsetxattr(place.path().c_str(), "user.xdg.robots.backup", value.data(), value.size(), 0);
}

}  // namespace host::disk
