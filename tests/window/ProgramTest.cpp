// `wobbet` as a process, and its dealings with other processes.
#include "host/window/LaunchChannel.h"
#include "platform/Device.h"
#include "platform/System.h"
#include "support/HostTest.h"
#include "window/WindowTest.h"

#include <QSocketNotifier>

#include <csignal>

namespace {

using desktop::until;
using testing::HasSubstr;
using Arguments = host::LaunchChannel::Arguments;

const QString wobbet = QString::fromStdString(support::builtAssets().replace_filename("wobbet"));

class Program : public WindowTest {
protected:
    [[nodiscard]] std::unique_ptr<QProcess> launch(const QStringList& arguments = {}) const
    {
        return desktop::start(wobbet,
                              QStringList{"--size", "360x640", "--data-dir", options.dataFolder.c_str()} + arguments);
    }

    /// Waits for its end; -1 when it crashed or did not end.
    static int statusOf(const QProcess& process)
    {
        const bool ended = until([&] { return process.state() == QProcess::NotRunning; });
        return ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    [[nodiscard]] static bool windowAppears(const QProcess& process)
    {
        const QStringList search{"search", "--onlyvisible", "--pid", QString::number(process.processId())};
        return until([&] { return !desktop::xdotool(search).isEmpty(); });
    }
};

TEST_F(Program, DoesNotLinkTheWebEngine)
{
    const auto ldd = desktop::start("ldd", {wobbet});
    ASSERT_EQ(statusOf(*ldd), 0);
    EXPECT_THAT(ldd->readAll().toStdString(),
                testing::AllOf(HasSubstr("Qt6Gui"), testing::Not(HasSubstr("WebEngine"))));
}

TEST_F(Program, BadInputEndsItWithOneLine)
{
    const auto config = folder.path / "config.json";
    support::writeFile(config, R"({"noSuchSetting": 1})");
    const std::vector<std::pair<QStringList, std::string>> cases{
        {{"--size", "large"}, "--size large"},
        {{"--config", config.c_str()}, "noSuchSetting"},
        {{"--assets", "/no/such/folder"}, "/no/such/folder"},
    };
    for (const auto& [arguments, complaint] : cases) {
        const auto process = launch(arguments);
        EXPECT_GT(statusOf(*process), 0) << complaint;
        const QByteArray output = process->readAllStandardError();
        EXPECT_THAT(output.toStdString(), HasSubstr(complaint));
        EXPECT_EQ(output.count('\n'), 1) << output.toStdString();
    }
}

TEST_F(Program, ADisplayThatDoesNotAnswerEndsItWithOneLine)
{
    const auto process = desktop::start("env", {"DISPLAY=gone", wobbet, "--data-dir", options.dataFolder.c_str()});
    EXPECT_EQ(statusOf(*process), 1);
    const auto complaint = process->readAllStandardError().toStdString();
    EXPECT_THAT(complaint, testing::MatchesRegex("[^\n]*display[^\n]*\n"));
    EXPECT_THAT(complaint, testing::AllOf(HasSubstr("DISPLAY"), testing::Not(HasSubstr("drive"))))
        << "the advice fits the installed program, which comes without the driver";
}

TEST_F(Program, ADataFolderThatCannotBeMadeIsShownInABoxWhereThereIsADisplay)
{
    support::writeFile(folder.path / "file", "");
    const QString blocked = (folder.path / "file/wobbet").c_str();
    const auto oneLine = [&](QProcess& process) {
        const auto complaint = process.readAllStandardError().toStdString();
        EXPECT_EQ(complaint, "wobbet: cannot make the data folder " + blocked.toStdString() + "\n");
    };

    const auto headless =
        desktop::start("env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", wobbet, "--data-dir", blocked});
    EXPECT_EQ(statusOf(*headless), 2);
    oneLine(*headless);

    const auto shown = desktop::start(wobbet, {"--data-dir", blocked});
    ASSERT_TRUE(windowAppears(*shown));
    const QString box = desktop::xdotool({"search", "--onlyvisible", "--pid", QString::number(shown->processId())});
    EXPECT_EQ(desktop::xdotool({"getwindowname", box}), "Wobbet");
    EXPECT_EQ(shown->state(), QProcess::Running) << "it waits for the box to be read";
    desktop::xdotool({"windowfocus", "--sync", box, "key", "Return"});
    EXPECT_EQ(statusOf(*shown), 2);
    oneLine(*shown);
}

TEST_F(Program, EndsCleanlyOnASignalAndStartsAgainAfterAKill)
{
    for (const int signal : {SIGKILL, SIGTERM, SIGINT}) {
        const auto process = launch();
        ASSERT_TRUE(windowAppears(*process));
        EXPECT_EQ(statusOf(*launch()), 0) << "a second launch ends at once";

        ::kill(static_cast<pid_t>(process->processId()), signal);
        EXPECT_EQ(statusOf(*process), signal == SIGKILL ? -1 : 0) << process->readAllStandardError().toStdString();
    }
}

TEST_F(Program, ASecondLaunchHandsItsUrlToTheFirst)
{
    std::filesystem::create_directory(options.dataFolder);
    const host::LaunchChannel first(options.dataFolder);
    std::vector<Arguments> launches;

    EXPECT_EQ(statusOf(*launch({"wobbet://early\n\"one\""})), 0);
    const auto listening = first.listen([&](const Arguments& arguments) { launches.push_back(arguments); });
    EXPECT_EQ(statusOf(*launch()), 0);

    EXPECT_TRUE(until([&] { return launches.size() == 2; }));
    EXPECT_THAT(launches, testing::ElementsAre(Arguments{"wobbet://early\n\"one\""}, Arguments{}));
}

TEST_F(Program, OpensOnlyRealAddressesAndWithoutAShell)
{
    const auto opener = folder.path / "xdg-open";
    support::writeFile(opener, "#!/bin/sh\necho \"$# $1\" >> \"$0.calls\"\n");
    permissions(opener, std::filesystem::perms::owner_all);
    const QByteArray usualPath = qgetenv("PATH");
    qputenv("PATH", folder.path.c_str());
    open();
    for (const char* url : {"--version", "/bin/sh", "file:///bin/sh", "", "market://details?id=a;b&c=$(d)"})
        platform::system().openUrl(url);
    qputenv("PATH", usualPath);

    const auto calls = [&] { return support::readFile(folder.path / "xdg-open.calls").value_or(""); };
    ASSERT_TRUE(until([&] { return !calls().empty(); }));
    EXPECT_EQ(calls(), "1 market://details?id=a;b&c=$(d)\n");
    EXPECT_EQ(errorsAbout("cannot open"), 4);
}

}  // namespace
