/*
 * Replaces device and application together at each launch. The old application goes before its
 * device, and the new one gets its arguments only once it has started.
 */
#include "host/headless/drive/Run.h"

namespace host {

Run::Run(HeadlessSetup setup, platform::Json config)
    : setup(std::move(setup))
    , config(std::move(config))
{
    launch();
}

void Run::launch(const std::vector<std::string>& arguments)
{
    application.reset();
    device.reset();
    device = std::make_unique<HeadlessHost>(setup);
    launching.notify();
    auto started = app::Application::start(config);
    if (!started)
        throw std::runtime_error(started.error());
    application = std::move(*started);
    device->launch(arguments);
}

platform::Json Run::state() const
{
    auto fields = application->state();
    // On equal names the host's field wins.
    fields.update(device->state());
    return fields;
}

}  // namespace host
