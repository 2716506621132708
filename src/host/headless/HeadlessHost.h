// A whole device without a display: real files, real HTTP and the real painter on a virtual clock. `wobbet-drive` and
// the tests run on it.
#pragma once

#include "host/device/NativeUi.h"
#include "platform/Accelerometer.h"
#include "platform/Image.h"
#include "platform/Lifecycle.h"
#include "platform/System.h"
#include "platform/Time.h"
#include "stage/Stage.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Files;
class Http;
}  // namespace platform

namespace host {

struct HeadlessDevice;
class StandInWebView;

struct HeadlessSetup {
    int width = 540;
    int height = 960;
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
    std::string caFile;
    std::string language = "en-US";
    bool pinned = false;
    unsigned seed = 1;
    platform::Milliseconds startDate{1'741'608'000'000};  // since the epoch: noon, 10 March 2025
    std::optional<std::string> buildProperties;
    /// The real time for which the clock waits for a server before it starts to follow real time.
    platform::Milliseconds longestStandstill{2000};
    /// How long the next piece of background work takes, such as a load. Without this it takes no time.
    std::function<platform::Milliseconds()> jobTime;

    /// Hooks for tests: to present another kind of device, and to put something in front of the real files or HTTP.
    std::function<void(platform::DeviceFacts&)> adjustFacts;
    std::function<std::unique_ptr<platform::Files>(platform::Files&)> wrapFiles;
    std::function<std::unique_ptr<platform::Http>(platform::Http&)> wrapHttp;
};

class HeadlessHost {
public:
    static constexpr platform::Milliseconds defaultPatience{120'000};

    /// Sets up the loop, the device and an empty stage.
    explicit HeadlessHost(const HeadlessSetup& setup);
    ~HeadlessHost();

    /// Lets time pass as fast as it can, but no faster than real time while a request is under way.
    void run(platform::Milliseconds duration);
    void runFrames(int count);
    /// Runs until the condition holds, and returns whether it did.
    bool runUntil(const std::function<bool()>& condition, platform::Milliseconds patience = defaultPatience);
    /// Lets time pass without waiting for requests: for a server that is known to be stalling.
    void skip(platform::Milliseconds duration);
    /// Runs what is due, and then for as long as a request is under way.
    void awaitAnswers();
    /// Runs an action as an event, and then whatever is due at once.
    void perform(const std::function<void()>& action);

    // Input. An alert takes all of it but the back key; a web view takes the presses on its rectangle.
    void press(stage::Point point, int finger = 0);
    void moveTo(stage::Point point, int finger = 0);
    void release(stage::Point point, int finger = 0);
    void tap(stage::Point point);
    /// Taps the topmost visible object whose instance name is `name`, or else contains it; false when there is none.
    bool tap(std::string_view name);
    void drag(stage::Point from, stage::Point to);
    void key(platform::Key key);
    void type(std::string_view text);
    /// The reading holds until the next one.
    void accelerate(const platform::Acceleration& reading);

    void suspend();
    void resume();
    void launch(const std::vector<std::string>& arguments);
    /// Raises `exiting`, as quitting does.
    void quit();

    [[nodiscard]] const std::optional<NativeAlert>& alert() const;
    /// Buttons count from 0. False when there is no such button.
    bool pressAlertButton(int index);
    [[nodiscard]] bool spinnerShown() const;

    /// The web view that can be seen, if any.
    [[nodiscard]] StandInWebView* shownWebView() const;
    [[nodiscard]] const std::vector<std::string>& openedUrls() const;
    /// These tell of every address that a web view is asked to load, and of every one that is handed to the system.
    [[nodiscard]] platform::Signal<StandInWebView&, const std::string&>& pageRequested() const;
    [[nodiscard]] platform::Signal<const std::string&>& urlOpened() const;
    /// No more time passes once the app has quit.
    [[nodiscard]] bool hasQuit() const;

    [[nodiscard]] stage::Stage& stage() const;
    /// Whether a press at that point reaches the stage.
    [[nodiscard]] bool isOpenAt(stage::Point point) const;
    /// What `tap` would aim at; null when there is none.
    [[nodiscard]] stage::DisplayObjectPtr find(std::string_view name) const;
    /// Brings the app's own display up to date, repainting only what changed, as a window does.
    const platform::Image& paint();
    /// The screen as it is now, with stand-ins for the alert and the web view.
    [[nodiscard]] platform::Image picture();

    /// The host's fields of `state`: "alert", "web", "sounds" and "quit".
    [[nodiscard]] nlohmann::json state() const;

private:
    std::unique_ptr<HeadlessDevice> device;
};

}  // namespace host
