#include "platform/Files.h"

#include "platform/Device.h"
#include "platform/EventLoop.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>

namespace platform {

File packageFile(std::string path)
{
    return {Folder::package, std::move(path)};
}

File storageFile(std::string path)
{
    return {Folder::storage, std::move(path)};
}

bool isConfined(std::string_view path)
{
    const auto forbidden = [](unsigned char character) { return character == '\\' || std::iscntrl(character) != 0; };
    const auto strays = [](const std::string& segment) { return segment.empty() || segment == "." || segment == ".."; };
    const auto segments = split(path, "/");
    return std::none_of(path.begin(), path.end(), forbidden) && std::none_of(segments.begin(), segments.end(), strays);
}

bool isAssetPath(std::string_view path)
{
    return path.starts_with("assets/") && isConfined(path);
}

Handle readInBackground(File file, std::function<void(Result<std::string>)> done)
{
    return inBackground([&disk = files(), file = std::move(file)] { return disk.read(file); }, std::move(done));
}

}  // namespace platform
