// Keeps the accelerometer's reading up to date: from the real sensor while the app listens, and from the keys that
// stand in for it.
#pragma once

#include "platform/Accelerometer.h"

#include <memory>

class QAccelerometer;

namespace host {

class Motion {
public:
    enum class Gesture { tiltLeft, tiltRight, shake };

    explicit Motion(platform::Accelerometer& accelerometer);
    ~Motion();

    /// A gesture lasts until it ends or another begins, and always long enough to be noticed.
    void begin(Gesture gesture);
    void end(Gesture gesture);
    void endAll();

private:
    void setSensing(bool sensing);
    void takeSensorReading();
    void publish();

    platform::Accelerometer& accelerometer;
    std::unique_ptr<QAccelerometer> sensor;
    platform::Acceleration sensed;
    bool sensorSought = false;

    Gesture latest = Gesture::shake;
    bool held = false;
    platform::Timer shortestHold;
    platform::Handle samplingListener;
};

}  // namespace host
