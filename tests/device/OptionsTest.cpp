// The command lines of both programs.
#include "host/device/Options.h"
#include "support/HostTest.h"

namespace {

using host::Program;
using testing::HasSubstr;
using Arguments = std::vector<std::string>;

class Options : public testing::Test {
protected:
    Options() { ::setenv("XDG_DATA_HOME", folder.path.c_str(), 1); }

    std::string fileWith(const std::string& name, std::string_view text)
    {
        support::writeFile(folder.path / name, text);
        return folder.path / name;
    }

    support::TemporaryFolder folder;
};

TEST_F(Options, DefaultsToTheUsersDataFolderAndTheAssetsBesideTheProgram)
{
    const auto options = host::parseOptions({"wobbet://start"}, Program::window);

    ASSERT_TRUE(options) << options.error();
    EXPECT_EQ(options->dataFolder, folder.path / "wobbet");
    EXPECT_TRUE(equivalent(options->assetFolder, support::builtAssets()));
    EXPECT_EQ(options->launchArguments, Arguments{"wobbet://start"});
}

TEST_F(Options, TakesValuesAndSplitsTheAuthorityOffTheConfiguration)
{
    const auto authority = fileWith("settings/own.pem", "-----BEGIN CERTIFICATE-----");
    const auto config = fileWith("settings/config.json", R"({"caFile": "own.pem", "swrveDoEvents": true})");
    const auto options = host::parseOptions(
        {"--size", "300x600", "-", "--seed", "42", "--language", "en-GB", "--config", config}, Program::drive);

    ASSERT_TRUE(options) << options.error();
    EXPECT_EQ(
        std::tuple(options->size->width, options->size->height, options->seed, options->language, options->script),
        std::tuple(300, 600, 42U, "en-GB", "-"));
    EXPECT_EQ(options->caFile, authority);
    EXPECT_EQ(options->config, platform::Json({{"swrveDoEvents", true}}));
}

TEST_F(Options, BadInputGivesOneLineThatNamesIt)
{
    const std::vector<std::pair<Arguments, std::string>> cases{
        {{"--sise", "1"}, "unknown option --sise"},
        {{"--seed", "1"}, "unknown option --seed"},
        {{"--size"}, "--size must be followed by WxH"},
        {{"--size", "540"}, "--size 540: expected"},
        {{"--size", "0x960"}, "--size 0x960: expected"},
        {{"--size", "540x-960"}, "--size 540x-960: expected"},
        {{"--size", "540x960x100"}, "expected a size"},
        {{"--size", "540x99999999999"}, "expected a size"},
        {{"--language", "../en"}, "expected a language tag"},
        {{"one", "two"}, "unexpected argument two"},
        {{"--assets", "/no/such/folder"}, "no asset folder /no/such/folder"},
        {{"--config", "/no/such.json"}, "/no/such.json: there is no such file"},
        {{"--config", fileWith("cut.json", "{\n\"a\":\n")}, "cut.json: "},
        {{"--config", fileWith("list.json", "[]")}, "expected a JSON object"},
        {{"--config", fileWith("number.json", R"({"caFile": 1})")}, "\"caFile\" must be a text"},
        {{"--config", fileWith("self.json", R"({"caFile": "self.json"})")}, "holds no PEM certificate"},
    };
    for (const auto& [arguments, complaint] : cases) {
        EXPECT_THAT(host::parseOptions(arguments, Program::window).error(),
                    testing::AllOf(HasSubstr(complaint), testing::Not(HasSubstr("\n"))));
    }
    EXPECT_THAT(host::parseOptions({}, Program::drive).error(), HasSubstr("a script must be named"));
}

TEST_F(Options, MakesTheDataFolderOnlyWhenAskedAndTakesOneThatIsThereAsItIs)
{
    const auto below = fileWith("file", "") + "/below";
    const auto blocked = host::parseOptions({"--data-dir", below}, Program::window);
    ASSERT_TRUE(blocked) << "not a fault of the command line: " << blocked.error();
    EXPECT_EQ(host::makeDataFolder(*blocked).error(), "cannot make the data folder " + below);

    const auto fresh = host::parseOptions({"--data-dir", folder.path / "a/b"}, Program::window);
    EXPECT_FALSE(exists(folder.path / "a"));
    EXPECT_TRUE(host::makeDataFolder(*fresh));
    EXPECT_TRUE(is_directory(folder.path / "a/b"));

    permissions(folder.path / "a/b", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_TRUE(host::makeDataFolder(*fresh)) << "one that may not be written plays on";
}

}  // namespace
