// `wobbet`: the app in a window.
#include "app/Application.h"
#include "host/window/LaunchChannel.h"
#include "host/window/WindowHost.h"
#include "platform/Log.h"

#include <QApplication>
#include <QSocketNotifier>

#include <iostream>

namespace {

constexpr int usageError = 2;

int fail(const std::string& message, int status = EXIT_FAILURE)
{
    std::cerr << "wobbet: " << message << '\n';
    return status;
}

int run(const host::Options& options, const host::LaunchChannel& launches)
{
    const auto desktop = host::startDesktop();
    host::WindowHost host(options);
    const auto application = app::Application::start(options.config);
    if (!application)
        return fail(application.error());
    host.launch(options.launchArguments);
    const auto laterLaunches = launches.listen([&](const auto& arguments) { host.launch(arguments); });
    return QApplication::exec();
}

}  // namespace

int main(int argumentCount, char** arguments)
{
    const auto options = host::parseOptions({arguments + 1, arguments + argumentCount}, host::Program::window);
    if (!options)
        return fail(options.error(), usageError);
    if (options->help) {
        std::cout << host::usage(host::Program::window);
        return EXIT_SUCCESS;
    }
    platform::setLogSink(platform::standardErrorSink(options->verbose));

    const host::LaunchChannel launches(options->dataFolder);
    if (!launches.isFirst())
        return launches.handOver(options->launchArguments) ? EXIT_SUCCESS
                                                           : fail("the running app did not take the URL");
    return run(*options, launches);
}
