// The device's acceleration. The host keeps the reading up to date; listeners get it at a steady rate.
#pragma once

#include "platform/Signal.h"
#include "platform/Time.h"

namespace platform {

/// In g. At rest the device is held upright.
struct Acceleration {
    double x = 0;
    double y = 1;
    double z = 0;
};

class Accelerometer {
public:
    static constexpr Milliseconds samplingInterval{50};

    Handle subscribe(std::function<void(const Acceleration&)> listener);

    void setReading(const Acceleration& latest) { reading = latest; }

    /// Whether samples are being taken, so that a host can rest its sensor meanwhile.
    Signal<bool> samplingChanged;

    /// For the host: while the app is in the background nothing is sampled, so that the processor can sleep.
    void setSuspended(bool on);

private:
    void setSampling(bool on);
    void sample();

    Acceleration reading;
    Signal<const Acceleration&> samples;
    Timer sampler;
    bool suspended = false;
};

}  // namespace platform
