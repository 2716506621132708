#include "host/window/Motion.h"

#include "platform/Log.h"

#include <QAccelerometer>

namespace host {

namespace {

constexpr double gravity = 9.80665;  // m/s²
constexpr platform::Milliseconds shortestGesture = 4 * platform::Accelerometer::samplingInterval;

/// A backend connects even where there is no hardware, so only its silence tells.
constexpr platform::Milliseconds sensorPatience{2000};

platform::Acceleration readingFor(Motion::Gesture gesture)
{
    if (gesture == Motion::Gesture::shake)
        return {0, 2, 0};
    return {gesture == Motion::Gesture::tiltLeft ? 0.8 : -0.8, 0.6, 0};
}

}  // namespace

Motion::Motion(platform::Accelerometer& accelerometer)
    : accelerometer(accelerometer)
    , samplingListener(accelerometer.samplingChanged.connect(this, &Motion::setSensing))
{
}

Motion::~Motion() = default;

void Motion::begin(Gesture gesture)
{
    latest = gesture;
    held = true;
    shortestHold = platform::after(shortestGesture, [this] { publish(); });
    publish();
}

void Motion::end(Gesture gesture)
{
    if (latest == gesture)
        endAll();
}

void Motion::endAll()
{
    held = false;
    publish();
}

void Motion::setSensing(bool sensing)
{
    if (!sensor) {
        sensor = std::make_unique<QAccelerometer>();
        sensor->setDataRate(static_cast<int>(std::chrono::seconds(1) / platform::Accelerometer::samplingInterval));
        QObject::connect(sensor.get(), &QSensor::readingChanged, [this] { takeSensorReading(); });
        firstReadingDue = platform::after(sensorPatience, [] {
            platform::logError("no accelerometer: the left and right arrows tilt, and the space bar shakes");
        });
    }
    if (sensing)
        sensor->start();
    else
        sensor->stop();
}

void Motion::takeSensorReading()
{
    const QAccelerometerReading& reading = *sensor->reading();
    sensed = {reading.x() / gravity, reading.y() / gravity, reading.z() / gravity};
    firstReadingDue.cancel();
    publish();
}

void Motion::publish()
{
    accelerometer.setReading(held || shortestHold ? readingFor(latest) : sensed);
}

}  // namespace host
