// Watches, from outside the app, that no web page and no link opens without a passed gate. A pass is what the screen
// shows: digits that match the gate's words. It is good for one opening, and only for a moment.
#pragma once

#include "host/headless/HeadlessHost.h"
#include "host/headless/StandInWebView.h"

namespace soak {

class GateWatch {
public:
    /// `onBreach` is told each address that opens without a pass.
    GateWatch(host::HeadlessHost& device, std::function<void(const std::string&)> onBreach);

private:
    void pressed(stage::Event& press);
    void pageRequested(host::StandInWebView& view, const std::string& url);
    void urlOpened(const std::string& url);
    bool spendPass(const std::string& url);

    host::HeadlessHost& device;
    std::function<void(const std::string&)> onBreach;
    int framesOfPass = 0;                              // that it has left; none pass while the app is suspended
    platform::Watched<host::StandInWebView> admitted;  // may go from page to page, and on to a store
    std::vector<platform::Handle> listeners;
};

}  // namespace soak
