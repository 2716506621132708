#include "support/HostTest.h"

#include "platform/Text.h"
#include "stage/Loader.h"

#include <iostream>

namespace support {

namespace fs = std::filesystem;

fs::path builtAssets()
{
    return fs::path(BUILD_FOLDER) / "assets";
}

HostTest::HostTest()
{
    setup.assetFolder = folder.path / "package/assets";
    setup.dataFolder = folder.path / "data";
    fs::create_directories(setup.assetFolder);
    previousSink = platform::setLogSink([this](platform::LogLevel level, std::string_view message) {
        messages.emplace_back(message);
        if (level == platform::LogLevel::error)
            errors.emplace_back(message);
    });
}

HostTest::~HostTest()
{
    device.reset();
    platform::setLogSink(previousSink);
    if (HasFailure()) {
        for (const auto& error : errors)
            std::cerr << "logged: " << error << '\n';
    }
}

host::HeadlessHost& HostTest::host()
{
    if (!device)
        device = std::make_unique<host::HeadlessHost>(setup);
    return *device;
}

void HostTest::shutDown()
{
    device.reset();
}

void HostTest::putPackaged(const std::string& path, std::string_view bytes)
{
    writeFile(folder.path / "package" / path, bytes);
}

void HostTest::removePackaged(const std::string& path)
{
    fs::remove(folder.path / "package" / path);
}

void HostTest::useBuiltAssets()
{
    for (const auto& entry : fs::recursive_directory_iterator(builtAssets())) {
        const auto link = setup.assetFolder / entry.path().lexically_relative(builtAssets());
        if (entry.is_directory())
            fs::create_directory(link);
        else
            fs::create_symlink(entry, link);
    }
}

void HostTest::putStored(const std::string& path, std::string_view bytes)
{
    writeFile(setup.dataFolder / "storage" / path, bytes);
}

std::optional<std::string> HostTest::stored(const std::string& path) const
{
    return readFile(setup.dataFolder / "storage" / path);
}

stage::ClipPtr HostTest::showMovie(std::string_view json)
{
    auto& stage = host().stage();
    putPackaged("assets/shown.movie", json);
    const auto movie = stage::readMovie("assets/shown", stage::Source::package);
    if (!movie)
        throw std::runtime_error(movie.error());
    auto root = std::make_shared<stage::MovieClip>();
    stage.addChild(root);
    root->attach(*movie);
    return root;
}

bool HostTest::logged(std::string_view text) const
{
    const auto mentions = [text](const std::string& message) { return platform::contains(message, text); };
    return std::any_of(messages.begin(), messages.end(), mentions);
}

}  // namespace support
