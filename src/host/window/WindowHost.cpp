#include "host/window/WindowHost.h"

#include "host/device/ClockedAudio.h"
#include "host/device/DiskFiles.h"
#include "host/device/DiskStores.h"
#include "host/device/NativeExtensions.h"
#include "host/device/NetworkHttp.h"
#include "host/device/QtLog.h"
#include "host/window/DesktopSystem.h"
#include "host/window/EngineWebViews.h"
#include "host/window/Motion.h"
#include "host/window/Presence.h"
#include "host/window/QtLoopDriver.h"
#include "host/window/QuitSignals.h"
#include "host/window/SoundCard.h"
#include "host/window/StageWindow.h"
#include "host/window/WindowUi.h"
#include "platform/Device.h"
#include "platform/Lifecycle.h"
#include "platform/Log.h"
#include "render/Renderer.h"
#include "stage/Stage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QThreadPool>

#include <malloc.h>

namespace host {

namespace {

const std::map<int, platform::Key> deviceKeys{
    {Qt::Key_Escape, platform::Key::back},
    {Qt::Key_Back, platform::Key::back},
    {Qt::Key_Home, platform::Key::home},
};

const std::map<int, Motion::Gesture> gestureKeys{
    {Qt::Key_Left, Motion::Gesture::tiltLeft},
    {Qt::Key_Right, Motion::Gesture::tiltRight},
    {Qt::Key_Space, Motion::Gesture::shake},
};

/// The largest 9:16 that fits the screen, in its own pixels.
StageSize defaultSize(bool fullscreen)
{
    constexpr QSize shape{9, 16};
    constexpr QSize titleBar{0, 48};
    const QScreen& screen = *QGuiApplication::primaryScreen();
    const QSize room = (fullscreen ? screen.size() : screen.availableSize() - titleBar) * screen.devicePixelRatio();
    const QSize fitted = shape.scaled(room, Qt::KeepAspectRatio);
    return {fitted.width(), fitted.height()};
}

/// Where Qt cannot reach a display it would abort, with the advice to reinstall.
void endWithoutDisplay(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    platform::logDebug(message.toStdString());
    if (type == QtFatalMsg) {
        platform::logError("cannot open a display (--verbose says why): start wobbet from a desktop session, or set "
                           "DISPLAY or WAYLAND_DISPLAY to one that this user may use");
        std::_Exit(EXIT_FAILURE);
    }
}

/// Left to itself, the C library raises the size from which it maps memory of its own after every such block is
/// freed, so that the second picture of the screen lands in the heap, in large pages that stay resident after it goes.
/// A fixed size gives each picture of the screen back when it is freed; rasters and painting buffers, which are smaller
/// and come and go all the time, stay in the heap, where making one costs no fresh pages. One heap for all threads,
/// because the pictures that a worker decodes are freed on the event thread.
void keepMemoryTight()
{
    constexpr int ownMappingFrom = 1 << 20;  // bytes
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
    mallopt(M_ARENA_MAX, 1);
}

/// When the renderer lets go of its rasters, a picture of the whole screen is about to be made. The rasters came from
/// the heap, which would keep their pages, and the picture is mapped by itself, so it would not reuse them.
void giveBackFreedMemory()
{
    malloc_trim(0);
}

}  // namespace

std::unique_ptr<QApplication> startDesktop()
{
    static std::string name = "wobbet";
    static std::array<char*, 2> arguments{name.data(), nullptr};
    static int argumentCount = 1;

    keepMemoryTight();
    qputenv("QT_XCB_GL_INTEGRATION", "none");      // a graphics driver would take more memory than the whole app
    QApplication::setDesktopSettingsAware(false);  // no widget of the desktop's theme is ever shown
    QApplication::setDesktopFileName(QString::fromStdString(name));
    // Qt hands slices of every large fill to this pool. Waking many threads for them costs more than it saves.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    qInstallMessageHandler(endWithoutDisplay);
    auto application = std::make_unique<QApplication>(argumentCount, arguments.data());
    quietenQt();
    return application;
}

struct WindowHost::Parts {
    Parts(const Options& options, StageSize size, const std::filesystem::path& webPlugIn)
        : fullscreen(options.fullscreen)
        , files(options.assetFolder, options.dataFolder)
        , stores(options.dataFolder)
        , http(options.caFile)
        , system(desktopFacts(size.width, size.height, options.language))
        , stage(std::make_shared<stage::Stage>(size.width, size.height, renderer))
        , window(*stage, renderer)
        , webViews(window, webPlugIn.empty() ? EngineWebViews::defaultPlugIn() : webPlugIn, options.caFile)
    {
    }

    void takeKey(const QKeyEvent& event);
    void pressDeviceKey(platform::Key key);
    void setPresent(bool present);

    const bool fullscreen;
    QtLoopDriver driver;
    platform::EventLoop loop{driver};
    DiskFiles files;
    DiskStores stores;
    NetworkHttp http;
    SoundCard soundCard;
    ClockedAudio audio{&soundCard};
    platform::Accelerometer accelerometer;
    Motion motion{accelerometer};
    platform::Lifecycle lifecycle;
    DesktopSystem system;
    render::Renderer renderer{giveBackFreedMemory};
    std::shared_ptr<stage::Stage> stage;
    StageWindow window;
    WindowUi ui{window};
    NativeExtensions extensions{ui};
    EngineWebViews webViews;
    platform::Device device{{files, stores, http, audio, webViews, extensions, accelerometer, lifecycle, system}};

    std::optional<Presence> presence;
    QuitSignals quitSignals{[this] { system.quit(); }};
    platform::Handle closeListener = window.closeRequested.connect([this] { system.quit(); });
    platform::Handle keyListener = window.keyChanged.connect(this, &Parts::takeKey);
};

void WindowHost::Parts::takeKey(const QKeyEvent& event)
{
    const bool isDown = event.type() == QEvent::KeyPress;
    if (const auto key = deviceKeys.find(event.key()); key != deviceKeys.end() && isDown)
        pressDeviceKey(key->second);
    if (const auto gesture = gestureKeys.find(event.key()); gesture != gestureKeys.end())
        isDown ? motion.begin(gesture->second) : motion.end(gesture->second);
}

void WindowHost::Parts::pressDeviceKey(platform::Key key)
{
    platform::KeyPress press{key};
    lifecycle.keyDown.notify(press);
    if (key == platform::Key::back && !press.defaultPrevented)
        system.quit();
}

void WindowHost::Parts::setPresent(bool present)
{
    window.deliver([&] {
        motion.endAll();  // a key that is let go elsewhere is never heard of
        stage->setSuspended(!present);
        accelerometer.setSuspended(!present);
        (present ? lifecycle.activated : lifecycle.deactivated).notify();
    });
}

WindowHost::WindowHost(const Options& options, const std::filesystem::path& webPlugIn)
    : parts(std::make_unique<Parts>(options, options.size.value_or(defaultSize(options.fullscreen)), webPlugIn))
{
}

WindowHost::~WindowHost()
{
    // What the app left behind goes first, while the services that it holds on to still exist.
    parts->presence.reset();
    parts->driver.finishJobs();
    parts->stage->removeAllChildren();
    parts->loop.clear();
}

void WindowHost::launch(const std::vector<std::string>& arguments)
{
    StageWindow& window = parts->window;
    window.deliver([&] { parts->lifecycle.launched.notify(arguments); });

    window.setWindowState(parts->fullscreen ? Qt::WindowFullScreen : window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    if (!parts->presence)
        parts->presence.emplace(*window.windowHandle(), [this](bool present) { parts->setPresent(present); });
}

StageWindow& WindowHost::window() const
{
    return parts->window;
}

stage::Stage& WindowHost::stage() const
{
    return *parts->stage;
}

}  // namespace host
