#include "window/Desktop.h"

#include "host/window/WindowHost.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <csignal>

#include <sys/prctl.h>

namespace desktop {

namespace {

constexpr std::chrono::milliseconds patience = std::chrono::seconds(90);  // reached only by a test that fails
constexpr std::chrono::milliseconds glanceInterval{20};

class Display final : public testing::Environment {
    void SetUp() override
    {
        server = start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1280x24", "-nolisten", "tcp", "-noreset"});
        while (!server->canReadLine())
            ASSERT_TRUE(server->waitForReadyRead(patience.count())) << "Xvfb did not start";
        qputenv("DISPLAY", ':' + server->readLine().trimmed());
        qputenv("QT_QPA_PLATFORM", "xcb");
        // Nothing of the user's own desktop is touched, and no real sensor is found.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "disabled:");
        application = host::startDesktop();
    }

    void TearDown() override
    {
        application.reset();
        server->terminate();
        server->waitForFinished();
    }

    std::unique_ptr<QProcess> server;
    std::unique_ptr<QApplication> application;
};

const auto* const display = testing::AddGlobalTestEnvironment(new Display);

}  // namespace

bool until(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(patience);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop events;
        QTimer::singleShot(glanceInterval, &events, &QEventLoop::quit);
        events.exec();
    }
    return true;
}

std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process->start(program, arguments);
    return process;
}

QString xdotool(const QStringList& arguments)
{
    const auto process = start("xdotool", arguments);
    EXPECT_TRUE(process->waitForFinished(patience.count())) << "xdotool did not run";
    return process->readAllStandardOutput().trimmed();
}

void click(const QWidget& window, QPoint point)
{
    const QPoint onScreen = window.mapToGlobal(point) * window.devicePixelRatio();
    xdotool({"mousemove", QString::number(onScreen.x()), QString::number(onScreen.y()), "click", "1"});
    QGuiApplication::sync();
}

void pressKey(const QString& name)
{
    xdotool({"key", name});
}

QImage pictureOf(const QWidget& window)
{
    return window.screen()->grabWindow(window.winId()).toImage();
}

QColor colorAt(const QWidget& window, QPoint point)
{
    return window.screen()->grabWindow(window.winId(), point.x(), point.y(), 1, 1).toImage().pixelColor(0, 0);
}

void keepPicture(const QWidget& window, const QString& name)
{
    if (const QString folder = qEnvironmentVariable("WOBBET_PICTURES"); !folder.isEmpty())
        pictureOf(window).save(folder + '/' + name + ".png");
}

}  // namespace desktop
