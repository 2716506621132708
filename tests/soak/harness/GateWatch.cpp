#include "soak/harness/GateWatch.h"

#include "host/headless/drive/GateReading.h"
#include "stage/TextField.h"

#include <utility>

namespace soak {

namespace {

constexpr int passLifetime = 12;  // frames: a second of the menu

/// The way back to the app that launched this one is meant for the child.
constexpr std::string_view playerAppUrl = "orrivanewobbetplayer://";

}  // namespace

GateWatch::GateWatch(host::HeadlessHost& device, std::function<void(const std::string&)> onBreach)
    : device(device)
    , onBreach(std::move(onBreach))
{
    listeners.push_back(device.stage().listen(stage::events::press, this, &GateWatch::pressed));
    listeners.push_back(device.stage().exitFrame.connect([this] { framesOfPass = std::max(framesOfPass - 1, 0); }));
    listeners.push_back(device.pageRequested().connect(this, &GateWatch::pageRequested));
    listeners.push_back(device.urlOpened().connect(this, &GateWatch::urlOpened));
}

void GateWatch::pressed(stage::Event& press)
{
    const auto* gate = dynamic_cast<const stage::MovieClip*>(press.target->parent());
    if (!gate || gate->name() != host::gateName)
        return;
    framesOfPass = gate->textField("txtEntry")->text() == host::digitsAskedFor(*gate) ? passLifetime : 0;
}

void GateWatch::pageRequested(host::StandInWebView& view, const std::string& url)
{
    if (!url.starts_with("file:") && admitted.get() != &view && spendPass(url))
        admitted = &view;
}

void GateWatch::urlOpened(const std::string& url)
{
    const bool fromAdmittedPage = admitted && admitted.get() == device.shownWebView();
    if (url != playerAppUrl && !fromAdmittedPage)
        spendPass(url);
}

bool GateWatch::spendPass(const std::string& url)
{
    const bool passed = std::exchange(framesOfPass, 0) > 0;
    if (!passed)
        onBreach(url);
    return passed;
}

}  // namespace soak
