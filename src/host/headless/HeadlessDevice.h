// The services of the headless device, in the order in which they come and go, and its stand-ins for what a real device
// shows natively. Only HeadlessHost uses this.
#pragma once

#include "host/device/DiskFiles.h"
#include "host/device/DiskStores.h"
#include "host/device/NativeExtensions.h"
#include "host/device/NetworkHttp.h"
#include "host/device/SilentAudio.h"
#include "host/device/SystemBase.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/VirtualClock.h"
#include "platform/Device.h"
#include "platform/WebView.h"
#include "render/Renderer.h"

namespace host {

// The order of the members matters: they are built from top to bottom, whatever the order in the
// constructor's list, and destroyed in reverse.
struct HeadlessDevice final : SystemBase, NativeUi, platform::WebViews {
    explicit HeadlessDevice(const HeadlessSetup& setup);
    ~HeadlessDevice() override;

    [[nodiscard]] std::optional<std::string> buildProperties() const override { return properties; }
    void openUrl(const std::string& url) override;
    void quit() override;

    void showAlert(NativeAlert shown, std::function<void(int)> answer) override;
    // Leaves `answerAlert` in place, which `HeadlessHost::pressAlertButton` relies on: it hides
    // the alert first and takes the answer afterwards.
    void hideAlert() override { alert.reset(); }
    void setSpinnerShown(bool shown) override { spinnerShown = shown; }
    [[nodiscard]] bool isPinned() const override { return pinned; }

    [[nodiscard]] std::unique_ptr<platform::WebView> create() override;

    std::optional<std::string> properties;
    bool pinned;
    bool suspended = false;
    bool hasQuit = false;
    bool spinnerShown = false;
    std::vector<std::string> openedUrls;
    platform::Signal<const std::string&> urlOpened;
    platform::Signal<StandInWebView&, const std::string&> pageRequested;
    std::optional<NativeAlert> alert;
    std::function<void(int)> answerAlert;
    // Not owned. Each view adds itself when it is made and removes itself when it is destroyed, so
    // the newest is last.
    std::vector<StandInWebView*> webViews;
    // Empty until the first paint, then kept, because later paints redraw only the changed region.
    std::optional<platform::Image> frame;

    VirtualClock clock;
    platform::EventLoop loop{clock};
    DiskFiles diskFiles;
    // Null without a hook. It is declared after `diskFiles` because the hook receives a reference
    // to that, so the wrapper goes first.
    std::unique_ptr<platform::Files> wrappedFiles;
    DiskStores stores;
    NetworkHttp network;
    std::unique_ptr<platform::Http> wrappedHttp;
    SilentAudio audio;
    NativeExtensions extensions{*this};
    platform::Accelerometer accelerometer;
    platform::Lifecycle lifecycle;
    // Comes after every service that its initialiser refers to.
    platform::Device device;
    render::Renderer renderer;
    std::shared_ptr<stage::Stage> stage;
};

}  // namespace host
