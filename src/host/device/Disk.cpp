#include "host/device/Disk.h"

#include "platform/Files.h"

#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace host::disk {

namespace fs = std::filesystem;

namespace {

constexpr qint64 copyBlock = qint64{256} << 10U;  // bytes

bool openPlainFile(QFile& file)
{
    std::error_code error;
    return fs::is_regular_file(file.filesystemFileName(), error) && file.open(QIODevice::ReadOnly);
}

template <typename Fill>
bool replaceWith(const fs::path& file, Fill fill)
{
    QSaveFile output(QFile::decodeName(file.c_str()));
    // `commit` overlooks a failure of its own flush or sync, and would put an empty file in place on a full disk.
    return createFolder(file.parent_path()) && output.open(QIODevice::WriteOnly) && fill(output) && output.flush()
           && ::fsync(output.handle()) == 0 && output.commit();
}

}  // namespace

platform::Result<std::string> read(const fs::path& file)
{
    QFile input(file);
    if (!openPlainFile(input))
        return platform::Failure{input.exists() ? "cannot be read" : "there is no such file"};
    const qint64 size = input.size();
    if (size > static_cast<qint64>(platform::Files::largestRead))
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

bool sync(const fs::path& file)
{
    QFile input(file);
    return openPlainFile(input) && ::fsync(input.handle()) == 0;
}

bool replace(const fs::path& file, std::string_view bytes)
{
    const auto size = static_cast<qint64>(bytes.size());
    return replaceWith(file, [&](QSaveFile& output) { return output.write(bytes.data(), size) == size; });
}

bool replaceWithCopy(const fs::path& file, const fs::path& original)
{
    QFile input(original);
    return openPlainFile(input) && replaceWith(file, [&](QSaveFile& output) {
               while (!input.atEnd()) {
                   const QByteArray block = input.read(copyBlock);
                   if (block.isEmpty() || output.write(block) != block.size())
                       return false;
               }
               return true;
           });
}

bool replaceByMoving(const fs::path& file, const fs::path& original)
{
    return sync(original) && createFolder(file.parent_path()) && ::rename(original.c_str(), file.c_str()) == 0;
}

void excludeFromBackup(const fs::path& path)
{
    constexpr std::string_view value = "false";
    ::setxattr(path.c_str(), "user.xdg.robots.backup", value.data(), value.size(), 0);
}

}  // namespace host::disk
