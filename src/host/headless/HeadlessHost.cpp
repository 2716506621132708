/*
 * Drives the app from outside: input goes through `perform`, which dispatches it on the event loop
 * and then runs what is due, so its effects can be read on return. The methods that let time pass
 * all end in the clock's `run` and differ in when they stop and whether they wait for the network.
 * An alert and a shown web view decide whether a press gets to the stage.
 */
#include "host/headless/HeadlessHost.h"

#include "host/headless/Aim.h"
#include "host/headless/HeadlessDevice.h"
#include "host/headless/Pictures.h"
#include "host/headless/StandInWebView.h"
#include "platform/Json.h"
#include "platform/Text.h"
#include "render/Conversions.h"
#include "stage/Pointer.h"

#include <QPainter>

#include <cmath>

namespace host {

using platform::Milliseconds;
using stage::Point;

namespace {

bool never()
{
    return false;
}

}  // namespace

HeadlessHost::HeadlessHost(const HeadlessSetup& setup)
{
    // Must come first, since Qt needs its application object before fonts can be used.
    startQtOffscreen();
    device = std::make_unique<HeadlessDevice>(setup);
}

// Defined here because `HeadlessDevice` is an incomplete type in the header, and the unique
// pointer needs the whole type to delete it.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::run(Milliseconds duration)
{
    runUntil(never, duration);
}

void HeadlessHost::runFrames(int count)
{
    int ticks = 0;
    const auto counting = stage().exitFrame.connect([&ticks] { ++ticks; });
    // Only a limit: 30 frames may take up to 30 virtual seconds, and a stage that raises no frames
    // ends the wait there.
    const std::chrono::duration<double> longest(count);  // no frame rate is below one a second
    runUntil([&] { return ticks >= count; }, std::chrono::ceil<Milliseconds>(longest));
    // Finishes what else is due at the moment of the last frame, because the condition stops the
    // clock as soon as the count is reached.
    run({});
}

bool HeadlessHost::runUntil(const std::function<bool()>& condition, Milliseconds patience)
{
    device->clock.run(
        patience, [&] { return hasQuit() || condition(); }, [this] { return device->network.busy(); });
    // Asks again, because the clock also stops when the app quits. The condition is called many
    // times and should have no side effects.
    return condition();
}

void HeadlessHost::skip(Milliseconds duration)
{
    device->clock.run(
        duration, [this] { return hasQuit(); }, never);
}

void HeadlessHost::awaitAnswers()
{
    // Due work can start a request, and an answer can start the next, so each round runs what is
    // due before it looks at the network again. Running out of patience ends one wait, not the
    // loop.
    for (run({}); device->network.busy() && !hasQuit(); run({}))
        runUntil([this] { return !device->network.busy(); });
}

void HeadlessHost::perform(const std::function<void()>& action)
{
    if (hasQuit())
        return;
    device->loop.dispatch(action);
    run({});
}

bool HeadlessHost::isOpenAt(Point point) const
{
    const auto* page = shownWebView();
    // A shown web view has a viewport, so it can be dereferenced here.
    return !alert() && !(page && page->viewport()->contains(point));
}

void HeadlessHost::press(Point point, int finger)
{
    if (isOpenAt(point))
        perform([&] { stage().pointer().down(point, finger); });
}

void HeadlessHost::moveTo(Point point, int finger)
{
    perform([&] { stage().pointer().move(point, finger); });
}

// Unlike `press`, this and `moveTo` ask nothing about alerts or web views, so a finger that went
// down before one appeared can still be lifted.
void HeadlessHost::release(Point point, int finger)
{
    perform([&] { stage().pointer().up(point, finger); });
}

void HeadlessHost::tap(Point point)
{
    if (isOpenAt(point)) {
        press(point);
        release(point);
    } else if (!alert()) {
        // Without an alert, the point can only be closed because a shown web view covers it, so
        // the view is not null.
        perform([&] { shownWebView()->tap(point); });
    }
}

bool HeadlessHost::tap(std::string_view name)
{
    const auto object = find(name);
    if (object)
        tap(aimAt(stage(), *object));
    // Tells whether the object was found, not whether the tap had an effect: under an alert the
    // tap does nothing and this is still true.
    return object != nullptr;
}

void HeadlessHost::drag(Point from, Point to)
{
    constexpr int steps = 8;
    constexpr Milliseconds stepTime{20};
    press(from);
    // Time passes before each move, 160 ms in all. From x = 100 to 180 the moves go to 110, 120
    // and so on, and the last is exactly at 180.
    for (int step = 1; step <= steps; ++step) {
        const double share = static_cast<double>(step) / steps;
        run(stepTime);
        moveTo({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    }
    release(to);
}

void HeadlessHost::key(platform::Key key)
{
    perform([&] {
        platform::KeyPress press{key};
        device->lifecycle.keyDown.notify(press);
        // Back quits unless a listener has prevented it, so the listeners must be notified first.
        if (key == platform::Key::back && !press.defaultPrevented)
            device->quit();
    });
}

void HeadlessHost::type(std::string_view text)
{
    if (!alert())
        perform([&] { stage().typeText(text); });
}

void HeadlessHost::accelerate(const platform::Acceleration& reading)
{
    device->accelerometer.setReading(reading);
}

void HeadlessHost::suspend()
{
    perform([this] {
        // A second call changes nothing and raises no second `deactivated`. The stage and the
        // accelerometer are suspended before the listeners hear of it.
        if (std::exchange(device->suspended, true))
            return;
        stage().setSuspended(true);
        device->accelerometer.setSuspended(true);
        device->lifecycle.deactivated.notify();
    });
}

void HeadlessHost::resume()
{
    perform([this] {
        if (!std::exchange(device->suspended, false))
            return;
        stage().setSuspended(false);
        device->accelerometer.setSuspended(false);
        device->lifecycle.activated.notify();
    });
}

void HeadlessHost::launch(const std::vector<std::string>& arguments)
{
    perform([&] { device->lifecycle.launched.notify(arguments); });
}

void HeadlessHost::quit()
{
    perform([this] { device->quit(); });
}

const std::optional<NativeAlert>& HeadlessHost::alert() const
{
    return device->alert;
}

bool HeadlessHost::pressAlertButton(int index)
{
    if (!alert() || index < 0 || index >= std::ssize(alert()->buttons))
        return false;
    // The alert goes before its answer is called, and the callback is moved out of the device
    // first, so an answer that shows another alert does not have the new one wiped out.
    device->hideAlert();
    perform([&] { std::exchange(device->answerAlert, nullptr)(index); });
    return true;
}

bool HeadlessHost::spinnerShown() const
{
    return device->spinnerShown;
}

StandInWebView* HeadlessHost::shownWebView() const
{
    const auto& views = device->webViews;
    // Searches from the newest view, so that one wins if several are shown.
    const auto shown = std::find_if(views.rbegin(), views.rend(), [](const auto* view) { return view->isShown(); });
    return shown == views.rend() ? nullptr : *shown;
}

const std::vector<std::string>& HeadlessHost::openedUrls() const
{
    return device->openedUrls;
}

platform::Signal<StandInWebView&, const std::string&>& HeadlessHost::pageRequested() const
{
    return device->pageRequested;
}

platform::Signal<const std::string&>& HeadlessHost::urlOpened() const
{
    return device->urlOpened;
}

bool HeadlessHost::hasQuit() const
{
    return device->hasQuit;
}

stage::Stage& HeadlessHost::stage() const
{
    return *device->stage;
}

stage::DisplayObjectPtr HeadlessHost::find(std::string_view name) const
{
    stage::DisplayObjectPtr partialMatch;
    for (const auto& object : namedObjects(stage())) {
        if (object->name() == name)
            return object;
        // Remembers the topmost partial match but keeps looking, since an exact name wins even
        // from underneath: "play" finds `play` below a `playButton`.
        if (!partialMatch && platform::contains(object->name(), name))
            partialMatch = object;
    }
    return partialMatch;
}

const platform::Image& HeadlessHost::paint()
{
    if (!device->frame)
        device->frame.emplace(stage().stageWidth(), stage().stageHeight());
    if (const QRegion changed = device->renderer.update(stage()); !changed.isEmpty()) {
        QImage target = render::viewOf(*device->frame);
        QPainter painter(&target);
        device->renderer.paint(painter, changed);
        // Goes up only when something was repainted, so an unchanged revision means unchanged
        // pixels.
        ++device->frame->revision;
    }
    return *device->frame;
}

platform::Image HeadlessHost::picture()
{
    // Works on a copy: sketches drawn into the kept frame would stay there, as `paint` redraws
    // only what changed on the stage. The alert comes last, so it lies over the page and dims it.
    platform::Image screen = paint();
    if (const auto* page = shownWebView())
        sketchWebView(screen, *page->viewport(), page->html());
    if (alert())
        sketchAlert(screen, *alert());
    return screen;
}

nlohmann::json HeadlessHost::state() const
{
    const auto* page = shownWebView();
    return {
        {"alert", alert() ? platform::Json(alert()->message) : platform::Json()},
        {"web", page ? platform::Json(page->location()) : platform::Json()},
        {"sounds", device->audio.playing()},
        {"quit", hasQuit()},
    };
}

}  // namespace host
