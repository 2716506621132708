#include "host/window/DesktopSystem.h"

#include "host/device/Disk.h"
#include "platform/Device.h"
#include "platform/Lifecycle.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <QCoreApplication>
#include <QProcess>
#include <QUrl>

#include <utility>

namespace host {

namespace {

/// Taken before `main`: what the hosts set for their own libraries is nothing for other programs.
const QProcessEnvironment userEnvironment = QProcessEnvironment::systemEnvironment();

}  // namespace

DesktopSystem::DesktopSystem(platform::DeviceFacts facts)
    : SystemBase(std::move(facts), std::random_device()())
{
}

std::optional<std::string> DesktopSystem::buildProperties() const
{
    const auto text = disk::read("/system/build.prop");
    return text ? std::optional(*text) : std::nullopt;
}

void DesktopSystem::openUrl(const std::string& url)
{
    // What has no scheme would be taken for an option or a local file, and a local file may be a program.
    const QUrl address(QString::fromStdString(url));
    const bool isAcceptable = address.isValid() && !address.isRelative() && !address.isLocalFile();

    QProcess opener;
    opener.setProgram(QStringLiteral("xdg-open"));
    opener.setArguments({address.toString(QUrl::FullyEncoded)});
    opener.setProcessEnvironment(userEnvironment);
    if (!isAcceptable || !opener.startDetached())
        platform::logError("cannot open " + url);
}

void DesktopSystem::quit()
{
    if (std::exchange(quitting, true))
        return;
    platform::after({}, [] {
        platform::lifecycle().exiting.notify();
        QCoreApplication::exit();
    }).detach();
}

}  // namespace host
