#include "host/device/Options.h"

#include "host/device/Disk.h"
#include "platform/Text.h"

#include <QRegularExpression>
#include <QStandardPaths>

#include <array>
#include <charconv>
#include <iomanip>
#include <sstream>

namespace host {

namespace fs = std::filesystem;
using platform::Failure;

namespace {

constexpr unsigned shortestSide = 64;  // pixels
constexpr unsigned longestSide = 8192;

/// What is wrong, if anything.
using Complaint = std::optional<std::string>;

std::optional<unsigned> wholeNumber(std::string_view text)
{
    unsigned number = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
    return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

Complaint takeSize(Options& options, const std::string& value)
{
    const auto sides = platform::split(value, "x");
    const unsigned width = wholeNumber(sides.front()).value_or(0);
    const unsigned height = wholeNumber(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < shortestSide || std::max(width, height) > longestSide) {
        return "expected a size such as 540x960, each side from " + std::to_string(shortestSide) + " to "
               + std::to_string(longestSide);
    }
    options.size = StageSize{static_cast<int>(width), static_cast<int>(height)};
    return std::nullopt;
}

Complaint takeLanguage(Options& options, const std::string& value)
{
    const QRegularExpression tag(QStringLiteral(R"(\A[A-Za-z]{2,3}(-[A-Za-z0-9]{1,8})*\z)"));
    if (!tag.match(QString::fromStdString(value)).hasMatch())
        return "expected a language tag such as en-GB";
    options.language = value;
    return std::nullopt;
}

Complaint takeSeed(Options& options, const std::string& value)
{
    const auto seed = wholeNumber(value);
    if (!seed)
        return "expected a whole number";
    options.seed = *seed;
    return std::nullopt;
}

Complaint takeConfig(Options& options, const std::string& file)
{
    const auto text = disk::read(file);
    if (!text)
        return text.error();
    auto config = platform::parseJson(*text);
    if (!config)
        return config.error();
    if (!config->is_object())
        return "expected a JSON object";

    const platform::Json caFile = config->value("caFile", platform::Json(""));
    if (!caFile.is_string())
        return "\"caFile\" must be a text";
    if (const auto name = caFile.get<std::string>(); !name.empty()) {
        options.caFile = fs::path(file).parent_path() / name;
        const auto authority = disk::read(options.caFile);
        if (!authority || !platform::contains(*authority, "BEGIN CERTIFICATE"))
            return "\"caFile\" " + options.caFile + ": " + (authority ? "holds no PEM certificate" : authority.error());
    }
    config->erase("caFile");
    options.config = std::move(*config);
    return std::nullopt;
}

template <bool Options::*flag>
Complaint takeFlag(Options& options, const std::string& /*value*/)
{
    options.*flag = true;
    return std::nullopt;
}

template <fs::path Options::*folder>
Complaint takeFolder(Options& options, const std::string& value)
{
    std::error_code error;
    options.*folder = fs::absolute(value, error);
    return error ? Complaint("expected a folder") : std::nullopt;
}

struct Option {
    std::string_view name;
    std::string_view value;  // what it is followed by, if anything
    std::string_view meaning;
    Complaint (*take)(Options&, const std::string&);
    std::optional<Program> onlyFor{};

    [[nodiscard]] bool belongsTo(Program program) const { return onlyFor.value_or(program) == program; }
};

constexpr std::array<Option, 9> knownOptions{{
    {"--size", "WxH", "the size of the stage, in pixels", takeSize},
    {"--fullscreen", "", "fill the screen; the back key then no longer ends the app", takeFlag<&Options::fullscreen>},
    {"--language", "TAG", "the device's language, such as en-GB", takeLanguage},
    {"--data-dir", "DIR", "where settings and downloads are kept", takeFolder<&Options::dataFolder>},
    {"--assets", "DIR", "the packaged content", takeFolder<&Options::assetFolder>},
    {"--config", "FILE", "a JSON object of settings that replace the build's defaults", takeConfig},
    {"--verbose", "", "print debug messages", takeFlag<&Options::verbose>},
    {"--seed", "N", "the seed of everything random", takeSeed, Program::drive},
    {"--help", "", "print this text", takeFlag<&Options::help>},
}};

/// Takes the option at `index`, and leaves `index` on the last argument that it used.
Complaint takeOption(Options& options, const std::vector<std::string>& arguments, std::size_t& index, Program program)
{
    const std::string& name = arguments[index];
    const auto* option = std::find_if(knownOptions.begin(), knownOptions.end(), [&](const Option& candidate) {
        return candidate.name == name && candidate.belongsTo(program);
    });
    if (option == knownOptions.end())
        return "unknown option " + name + " (--help lists the options)";
    if (option->value.empty())
        return option->take(options, {});
    if (++index == arguments.size())
        return name + " must be followed by " + std::string(option->value);
    if (const Complaint complaint = option->take(options, arguments[index]))
        return name + ' ' + arguments[index] + ": " + *complaint;
    return std::nullopt;
}

Complaint takeOperands(Options& options, const std::vector<std::string>& operands, Program program)
{
    if (operands.size() > 1)
        return "unexpected argument " + operands[1];
    if (program == Program::window)
        options.launchArguments = operands;
    else if (operands.empty())
        return "a script must be named (- reads standard input)";
    else
        options.script = operands.front();
    return std::nullopt;
}

/// Beside the program in a build folder, or else where an installation keeps it.
fs::path defaultAssetFolder()
{
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path installed = programFolder.parent_path() / "share/wobbet/assets";
    const fs::path beside = programFolder / "assets";
    return !fs::is_directory(beside, error) && fs::is_directory(installed, error) ? installed : beside;
}

Complaint settleFolders(Options& options)
{
    if (options.assetFolder.empty())
        options.assetFolder = defaultAssetFolder();
    if (options.dataFolder.empty()) {
        const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        options.dataFolder = fs::path(userData.toStdString()) / "wobbet";
    }
    std::error_code error;
    if (!fs::is_directory(options.assetFolder, error))
        return "there is no asset folder " + options.assetFolder.native();
    return std::nullopt;
}

}  // namespace

platform::Result<Options> parseOptions(const std::vector<std::string>& arguments, Program program)
{
    Options options;
    std::vector<std::string> operands;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (!arguments[index].starts_with('-') || arguments[index] == "-")
            operands.push_back(arguments[index]);
        else if (const Complaint complaint = takeOption(options, arguments, index, program))
            return Failure{*complaint};
    }
    if (options.help)
        return options;
    if (const Complaint complaint = takeOperands(options, operands, program))
        return Failure{*complaint};
    if (const Complaint complaint = settleFolders(options))
        return Failure{*complaint};
    return options;
}

platform::Result<void> makeDataFolder(const Options& options)
{
    if (!disk::createFolder(options.dataFolder))
        return Failure{"cannot make the data folder " + options.dataFolder.native()};
    return {};
}

std::string usage(Program program)
{
    constexpr int nameColumnWidth = 18;  // characters
    std::ostringstream text;
    text << (program == Program::window ? "Usage: wobbet [OPTION]... [URL]\n"
                                        : "Usage: wobbet-drive [OPTION]... SCRIPT   (- reads standard input)\n");
    for (const Option& option : knownOptions) {
        if (option.belongsTo(program)) {
            text << "  " << std::left << std::setw(nameColumnWidth)
                 << std::string(option.name) + ' ' + std::string(option.value) << option.meaning << '\n';
        }
    }
    return text.str();
}

}  // namespace host
