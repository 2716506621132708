/*
 * Decides which acceleration the app sees. While a gesture is held, or its shortest time still
 * runs, `publish` reports a fixed reading for it; otherwise it reports what the sensor last gave.
 * The sensor is sought at the first change of sampling and from then on is switched on and off
 * with it.
 */
#include "host/window/Motion.h"

#include "platform/Log.h"

#include <QAccelerometer>

#include <utility>

namespace host {

namespace {

constexpr double gravity = 9.80665;  // m/s²
constexpr platform::Milliseconds shortestGesture = 4 * platform::Accelerometer::samplingInterval;

/// Null where there is none. Qt's own stand-in, which is always on offer, does not count.
std::unique_ptr<QAccelerometer> findSensor()
{
    for (const QByteArray& identifier : QSensor::sensorsForType(QAccelerometer::sensorType)) {
        auto sensor = std::make_unique<QAccelerometer>();
        sensor->setIdentifier(identifier);
        // Qt takes a rate in hertz, so an interval of 20 ms would become 50.
        sensor->setDataRate(static_cast<int>(std::chrono::seconds(1) / platform::Accelerometer::samplingInterval));
        if (!identifier.startsWith("dummy") && sensor->connectToBackend())
            return sensor;
    }
    return nullptr;
}

platform::Acceleration readingFor(Motion::Gesture gesture)
{
    if (gesture == Motion::Gesture::shake)
        return {0, 2, 0};
    // The vector has a length of 1 (0.64 + 0.36), like gravity on a tilted device at rest. A shake
    // reads 2, twice that.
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
    // With left pressed, then right, letting go of left changes nothing, because `latest` is
    // already right.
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
    // The search runs once even if it finds nothing, so the error is logged only once.
    if (!std::exchange(sensorSought, true)) {
        sensor = findSensor();
        if (sensor)
            QObject::connect(sensor.get(), &QSensor::readingChanged, [this] { takeSensorReading(); });
        else
            platform::logError("no accelerometer: the left and right arrows tilt, and the space bar shakes");
    }
    if (sensor)
        sensor->setActive(sensing);
}

void Motion::takeSensorReading()
{
    const QAccelerometerReading& reading = *sensor->reading();
    // Qt reports m/s², while the app's readings are in multiples of gravity: 9.80665 becomes 1.
    sensed = {reading.x() / gravity, reading.y() / gravity, reading.z() / gravity};
    publish();
}

void Motion::publish()
{
    accelerometer.setReading(held || shortestHold ? readingFor(latest) : sensed);
}

}  // namespace host
