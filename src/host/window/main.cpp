// `wobbet`: the app in a window.
#include "app/Application.h"
#include "host/window/LaunchChannel.h"
#include "host/window/StartNotice.h"
#include "host/window/WindowHost.h"
#include "platform/Log.h"

#include <QApplication>
#include <QSocketNotifier>

#include <iostream>

namespace {

constexpr int cannotStart = 2;  // for the command line, or for the data folder

int fail(const std::string& message, int status = EXIT_FAILURE)
{
    std::cerr << "wobbet: " << message << '\n';
    return status;
}

/// A failure that a parent who started the app from the desktop's menu has to see, and can mend.
int refuse(const std::string& complaint, const std::filesystem::path& dataFolder)
{
    // The error stream gets the complaint first, because `show` may end the process without
    // returning.
    fail(complaint);
    const auto surroundings = host::Surroundings::ofThisProcess();
    if (const auto notice = host::StartNotice::ofDataFolder(complaint, host::nearestFolder(dataFolder), surroundings))
        notice->show(cannotStart);
    return cannotStart;
}

int run(const host::Options& options, const host::LaunchChannel& launches)
{
    // The order matters in both directions. Widgets need the `QApplication`, and the app needs the
    // device that the host sets up. On return they are destroyed in reverse, so the app ends while
    // its services still exist, and the desktop goes last.
    const auto desktop = host::startDesktop();
    host::WindowHost host(options);
    const auto application = app::Application::start(options.config);
    if (!application)
        return fail(application.error());
    host.launch(options.launchArguments);
    // Held until `exec` returns. It refers to `host`, and being declared later it is destroyed
    // first, so no launch can reach a host that is gone.
    const auto laterLaunches = launches.listen([&](const auto& arguments) { host.launch(arguments); });
    return QApplication::exec();
}

}  // namespace

int main(int argumentCount, char** arguments)
{
    const auto options = host::parseOptions({arguments + 1, arguments + argumentCount}, host::Program::window);
    if (!options)
        return fail(options.error(), cannotStart);
    if (options->help) {
        std::cout << host::usage(host::Program::window);
        return EXIT_SUCCESS;
    }
    platform::setLogSink(platform::standardErrorSink(options->verbose));
    // The folder has to be there before the launch channel, which is given its path.
    if (const auto made = host::makeDataFolder(*options); !made)
        return refuse(made.error(), options->dataFolder);

    const host::LaunchChannel launches(options->dataFolder);
    // A later process passes on its arguments and ends here, before it sets up a desktop or a host
    // of its own.
    if (!launches.isFirst())
        return launches.handOver(options->launchArguments) ? EXIT_SUCCESS
                                                           : fail("the running app did not take the URL");
    return run(*options, launches);
}
