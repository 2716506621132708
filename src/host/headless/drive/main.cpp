// wobbet-drive: the whole app without a display, steered by a script.

#include "host/device/Options.h"
#include "host/headless/drive/Script.h"
#include "platform/Log.h"

#include <fstream>
#include <iostream>

namespace {

host::HeadlessSetup setupFor(const host::Options& options)
{
    host::HeadlessSetup setup;
    // Size and language are set only when given, so that the setup's own defaults hold otherwise.
    if (options.size) {
        setup.width = options.size->width;
        setup.height = options.size->height;
    }
    if (!options.language.empty())
        setup.language = options.language;
    setup.assetFolder = options.assetFolder;
    setup.dataFolder = options.dataFolder;
    setup.caFile = options.caFile;
    setup.pinned = options.fullscreen;
    // The same seed also goes to the script's random input.
    setup.seed = options.seed;
    return setup;
}

void drive(const std::vector<std::string>& arguments)
{
    const auto options = host::parseOptions(arguments, host::Program::drive);
    if (!options)
        throw std::runtime_error(options.error());
    if (options->help) {
        std::cout << host::usage(host::Program::drive);
        return;
    }
    if (const auto made = host::makeDataFolder(*options); !made)
        throw std::runtime_error(made.error());
    std::ifstream file(options->script);
    // Opening a directory as a file can succeed on some systems, hence the separate check. For "-"
    // the file stream is ignored and standard input is read.
    if (options->script != "-" && (!file || std::filesystem::is_directory(options->script)))
        throw std::runtime_error("cannot read " + options->script);

    // Logs go to standard error, which leaves standard output to what the commands print. The sink
    // is set before Run, whose constructor already starts the app.
    platform::setLogSink(platform::standardErrorSink(options->verbose));
    host::Run run(setupFor(*options), options->config);
    if (const auto failure = host::Script(run, options->seed, std::cout).play(options->script == "-" ? std::cin : file))
        throw std::runtime_error(failure->message);
}

}  // namespace

int main(int argc, char** argv)
{
    // Every failure thrown as a std::exception ends here, with a message and exit status 1.
    try {
        drive({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "wobbet-drive: " << error.what() << '\n';
        return 1;
    }
}
