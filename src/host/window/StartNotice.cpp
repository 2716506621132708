/*
 * Decides whether a failed start can be shown in a window, and shows it. The environment is first
 * read into `Surroundings`; `ofDataFolder` turns that and the complaint into a notice, or into
 * nothing; `show` then makes a `QApplication` for the sake of one message box.
 */
#include "host/window/StartNotice.h"

#include "platform/Log.h"
#include "platform/Text.h"

#include <QApplication>
#include <QMessageBox>

#include <array>
#include <cstdlib>

namespace host {

namespace {

/// Neither paints a screen that anyone sees.
bool isHeadless(std::string_view platform)
{
    // Without a colon `find` gives `npos` and the whole name stays; "offscreen:a=b" becomes
    // "offscreen".
    const std::string_view name = platform.substr(0, platform.find(':'));  // less the platform's own options
    return name == "offscreen" || name == "minimal";
}

std::string variable(const char* name)
{
    return qEnvironmentVariable(name).toStdString();
}

// Qt's message handler is a plain function and can capture nothing, so `show` leaves its exit
// status here.
int statusWithoutDisplay = EXIT_FAILURE;

/// A display that was named but does not answer ends the process as if there were none: the reason is on the error
/// stream already.
void endWithoutDisplay(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    platform::logDebug(message.toStdString());
    if (type == QtFatalMsg)
        std::_Exit(statusWithoutDisplay);
}

}  // namespace

Surroundings Surroundings::ofThisProcess()
{
    return {variable("DISPLAY"), variable("WAYLAND_DISPLAY"), variable("QT_QPA_PLATFORM")};
}

std::optional<StartNotice> StartNotice::ofDataFolder(const std::string& complaint,
                                                     const std::filesystem::path& writableToBe,
                                                     const Surroundings& surroundings)
{
    const bool named = !surroundings.display.empty() || !surroundings.waylandDisplay.empty();
    if (!named || isHeadless(surroundings.platform))
        return std::nullopt;
    return StartNotice{platform::withCapital(complaint) + '.',
                       "Give this user the right to write in " + writableToBe.native()
                           + ", or start wobbet with --data-dir and a folder that this user may write in."};
}

void StartNotice::show(int status) const
{
    // `QApplication` keeps references to the count and the array, so they have to outlive it.
    static std::string name = "wobbet";
    static std::array<char*, 2> arguments{name.data(), nullptr};
    static int argumentCount = 1;

    // Both the status and the handler must be in place before the application is constructed,
    // because that is where Qt reports a missing display as fatal.
    statusWithoutDisplay = status;
    qputenv("QT_XCB_GL_INTEGRATION", "none");  // one box needs no graphics driver
    qInstallMessageHandler(endWithoutDisplay);
    QApplication::setDesktopFileName(QString::fromStdString(name));
    const QApplication application(argumentCount, arguments.data());
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Wobbet"), QString::fromStdString(text), QMessageBox::Ok);
    box.setInformativeText(QString::fromStdString(advice));
    box.exec();
}

std::filesystem::path nearestFolder(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path folder = path;
    // A path that cannot be examined counts as no folder. With only /home/a there, /home/a/b/c
    // goes up two steps; the root has no relative part, which ends the climb.
    while (!std::filesystem::is_directory(folder, error) && folder.has_relative_path())
        folder = folder.parent_path();
    return folder;
}

}  // namespace host
