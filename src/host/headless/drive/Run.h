// The app on a headless device, from one launch to the next.
#pragma once

#include "app/Application.h"
#include "host/headless/HeadlessHost.h"
#include "platform/Json.h"

namespace host {

class Run {
public:
    Run(HeadlessSetup setup, platform::Json config);

    /// Starts the app on a new device with the same folders. Throws std::runtime_error when it cannot start.
    void launch(const std::vector<std::string>& arguments = {});

    [[nodiscard]] HeadlessHost& host() const { return *device; }

    /// The app's fields and the host's.
    [[nodiscard]] platform::Json state() const;

    HeadlessSetup setup;           // a change holds from the next launch
    platform::Signal<> launching;  // the new device is there, and the app is about to start on it

private:
    platform::Json config;
    std::unique_ptr<HeadlessHost> device;
    std::unique_ptr<app::Application> application;
};

}  // namespace host
