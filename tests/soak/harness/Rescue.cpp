/*
 * Works its way from any state of the app to a running mode, one small step at a time. Each turn
 * of the loop in rescue lets stepOut close or leave one thing, and tries startMode only when there
 * was nothing to leave. Between turns the virtual clock runs on, so that the app can react.
 */
#include "soak/harness/Rescue.h"

#include "host/headless/Aim.h"

#include <array>

namespace soak {

using namespace std::chrono_literals;

namespace {

constexpr platform::Milliseconds patience = 5min;  // a pack over a slow network takes that long
constexpr platform::Milliseconds glance = 400ms;
constexpr platform::Milliseconds longestModeStart = 10s;

/// The controls that close something or lead on towards the menu, from the innermost screen outwards.
constexpr std::array waysOut{"btnClose",    "buttonBack",     "back_but", "mcAccept",
                             "closeDialog", "theCloseButton", "butStart", "theHomeButtonMc"};

// Several objects may share a name. The first with a point that is open to a finger is taken, so a
// covered one does not hide another.
std::optional<stage::Point> placeOf(host::HeadlessHost& device, std::string_view name)
{
    for (const auto& object : host::namedObjects(device.stage())) {
        const auto point = object->name() == name ? host::pointOn(device.stage(), *object) : std::nullopt;
        if (point && device.isOpenAt(*point))
            return point;
    }
    return std::nullopt;
}

bool tapIfThere(host::HeadlessHost& device, std::string_view name)
{
    const auto point = placeOf(device, name);
    if (point)
        device.tap(*point);
    return point.has_value();
}

/// Returns whether there was anything to leave.
bool stepOut(host::Run& run)
{
    auto& device = run.host();
    if (device.pressAlertButton(0))
        return true;
    // Stops at the first control that could be tapped, so the order of waysOut is the order of
    // preference and one call taps at most one.
    if (std::any_of(waysOut.begin(), waysOut.end(), [&](const char* name) { return tapIfThere(device, name); }))
        return true;
    // If but_settings cannot be tapped here, the answer is that there is nothing to leave, and the
    // caller goes on to startMode.
    if (placeOf(device, "theMuteButton"))
        return tapIfThere(device, "but_settings");

    const auto state = run.state();
    if (state["index"].is_null())
        return false;
    if (state["settings"]["b_showHomeButton"] == false)
        device.key(platform::Key::back);
    // True even when no key was pressed, so the caller waits and looks again instead of trying the
    // menu.
    return true;
}

bool startMode(host::Run& run, int mode)
{
    auto& device = run.host();
    const std::string button = "playMode" + std::to_string(mode);
    if (!tapIfThere(device, button))
        return false;
    for (auto waited = 0ms; waited < longestModeStart; waited += glance) {
        device.run(glance);
        const auto state = run.state();
        // A mode counts as started once it has an index and the curtain is gone. For mode 2 the
        // position must then begin with "playMode2".
        if (!state["index"].is_null() && !device.find("curtain"))
            return state["position"].get<std::string>().starts_with(button);
    }
    return false;
}

}  // namespace

bool rescue(host::Run& run, int mode)
{
    bool relaunched = false;
    // Counts only the glances of this loop; the time that startMode waits comes on top.
    for (auto waited = 0ms; waited < patience; waited += glance) {
        if (run.host().hasQuit()) {
            // The first quit finds false here and leads to a new launch; a second one ends the
            // rescue.
            if (std::exchange(relaunched, true))
                return false;
            run.launch();
        }
        if (!stepOut(run) && startMode(run, mode))
            return !run.host().shownWebView() && !run.host().find("theAppstoreButton");
        run.host().run(glance);
    }
    return false;
}

}  // namespace soak
