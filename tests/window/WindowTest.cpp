/*
 * Builds a window host on temporary folders, records its sound and logged errors, and checks its
 * pixels by waiting for them. The constructor only fills in the options, so a test can change them
 * until open() builds the host from them. The other helpers that use the window or stage need
 * open() first. Log messages are gathered from construction until the host is gone.
 */
#include "window/WindowTest.h"

#include "platform/Text.h"
#include "stage/Loader.h"
#include "stage/Stage.h"

#include <iostream>

WindowTest::WindowTest()
{
    options.size = {360, 640};
    options.language = "en-US";
    options.assetFolder = folder.path / "assets";
    options.dataFolder = folder.path / "data";
    // SDL takes these from the environment, so they are set before a host exists. The disk driver
    // writes the sound to a file.
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", recording.c_str());
    // Messages may come from other threads, hence the lock.
    previousSink = platform::setLogSink([this](platform::LogLevel level, std::string_view message) {
        const std::lock_guard lock(errorsMutex);
        if (level == platform::LogLevel::error)
            errors.emplace_back(message);
    });
}

WindowTest::~WindowTest()
{
    // The picture needs the window, so it is taken before the host goes.
    if (host && HasFailure())
        desktop::keepPicture(window(), "failure");
    // Dropped while the sink is still in place, so errors logged during closing are printed too.
    // The sink holds this fixture and must be replaced before it dies.
    host.reset();
    platform::setLogSink(previousSink);
    if (HasFailure()) {
        for (const auto& error : errors)
            std::cerr << "logged: " << error << '\n';
    }
}

void WindowTest::open(const std::filesystem::path& webPlugIn)
{
    host = std::make_unique<host::WindowHost>(options, webPlugIn);
    show();
}

void WindowTest::show(const std::vector<std::string>& arguments)
{
    host->launch(arguments);
    ASSERT_TRUE(desktop::until([this] { return window().isActiveWindow(); }));
}

stage::ClipPtr WindowTest::showMovie(std::string_view json)
{
    support::writeFile(options.assetFolder / "shown.movie", json);
    const auto movie = stage::readMovie("assets/shown", stage::Source::package);
    // Throws because gtest's ASSERT macros work only in functions that return void.
    if (!movie)
        throw std::runtime_error(movie.error());
    auto root = std::make_shared<stage::MovieClip>();
    host->stage().addChild(root);
    root->attach(*movie);
    return root;
}

testing::AssertionResult WindowTest::shows(QPoint point, const QColor& color) const
{
    const auto seen = [&] { return desktop::colorAt(window(), point); };
    if (desktop::until([&] { return seen() == color; }))
        return testing::AssertionSuccess();
    // Reads the pixel afresh, after the wait has timed out.
    return testing::AssertionFailure() << "the colour is " << seen().name().toStdString();
}

std::size_t WindowTest::errorsAbout(std::string_view text)
{
    const std::lock_guard lock(errorsMutex);
    const auto mentions = [text](const std::string& error) { return platform::contains(error, text); };
    return static_cast<std::size_t>(std::count_if(errors.begin(), errors.end(), mentions));
}
