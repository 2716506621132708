// The command lines of both programs, with their defaults filled in and the configuration file read.
#pragma once

#include "platform/Json.h"
#include "platform/Result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

enum class Program { window, drive };

struct StageSize {
    int width = 0;  // pixels
    int height = 0;
};

struct Options {
    bool help = false;  // print `usage` and end; nothing else has been checked
    std::optional<StageSize> size;
    bool fullscreen = false;
    std::string language;  // empty when none was given
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    platform::Json config = platform::Json::object();  // less "caFile"
    std::string caFile;
    bool verbose = false;

    std::vector<std::string> launchArguments;  // of `wobbet`: the URL, if one was given
    unsigned seed = 1;                         // of `wobbet-drive`
    std::string script;                        // of `wobbet-drive`; "-" is standard input
};

/// `arguments` come without the program's name. A failure is one line, to be printed after that name.
platform::Result<Options> parseOptions(const std::vector<std::string>& arguments, Program program);

/// Makes the data folder where it is missing. One that exists is taken as it is, whether it may be written or not.
/// Apart from `parseOptions`, since the window tells a parent about this failure, which is not one of the command line.
platform::Result<void> makeDataFolder(const Options& options);

/// Several lines, each with its line end.
std::string usage(Program program);

}  // namespace host
