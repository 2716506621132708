#include "platform/Accelerometer.h"

namespace platform {

Handle Accelerometer::subscribe(std::function<void(const Acceleration&)> listener)
{
    if (!sampler) {
        sampler = every(samplingInterval, [this] { sample(); });
        samplingChanged.notify(true);
    }
    return samples.connect(std::move(listener));
}

void Accelerometer::sample()
{
    if (samples.hasListeners()) {
        samples.notify(reading);
        return;
    }
    sampler.cancel();
    samplingChanged.notify(false);
}

}  // namespace platform
