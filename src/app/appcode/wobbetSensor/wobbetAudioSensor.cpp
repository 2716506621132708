#include "app/appcode/wobbetSensor/wobbetAudioSensor.h"

#include "app/restoredAtLaunch.h"

namespace app::appcode::wobbetSensor {

namespace {

const restoredAtLaunch statics(wobbetAudioSensor::gameAudioMode, wobbetAudioSensor::b_Transiting,
                               wobbetAudioSensor::b_SparklePlaying);

}  // namespace

wobbetAudioSensor::wobbetAudioSensor(std::function<void()> callback)
    : functionCallback(std::move(callback))
{
    start();
}

void wobbetAudioSensor::reCreateSensor()
{
    if (b_isactive)
        return;
    destroy();
    start();
}

}  // namespace app::appcode::wobbetSensor
