/*
 * Runs one repeating timer for all listeners: subscribing starts it, suspending stops it, and a
 * tick that finds no listener left stops it too.
 */
#include "platform/Accelerometer.h"

namespace platform {

Handle Accelerometer::subscribe(std::function<void(const Acceleration&)> listener)
{
    // While suspended this starts nothing; `setSuspended(false)` later finds the listener and
    // starts sampling.
    setSampling(!suspended);
    return samples.connect(std::move(listener));
}

void Accelerometer::setSuspended(bool on)
{
    suspended = on;
    setSampling(!suspended && samples.hasListeners());
}

void Accelerometer::setSampling(bool on)
{
    if (on == static_cast<bool>(sampler))
        return;
    if (on)
        sampler = every(samplingInterval, [this] { sample(); });
    else
        sampler.cancel();
    samplingChanged.notify(on);
}

void Accelerometer::sample()
{
    if (samples.hasListeners())
        samples.notify(reading);
    else
        setSampling(false);
}

}  // namespace platform
