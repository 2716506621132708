/*
 * Holds one pointer to the process's device, through which the free functions hand out the
 * references that the host supplied. A device must exist before they are called, and there may be
 * only one at a time; asserts check both, so builds with `NDEBUG` do not.
 */
#include "platform/Device.h"

#include <cassert>

namespace platform {

namespace {

const Device* currentDevice = nullptr;

const Device::Services& current()
{
    assert(currentDevice);
    return currentDevice->services;
}

}  // namespace

Device::Device(const Services& services)
    : services(services)
{
    assert(!currentDevice);
    currentDevice = this;
}

Device::~Device()
{
    currentDevice = nullptr;
}

Files& files()
{
    return current().files;
}

Stores& stores()
{
    return current().stores;
}

Http& http()
{
    return current().http;
}

Audio& audio()
{
    return current().audio;
}

WebViews& webViews()
{
    return current().webViews;
}

Extensions& extensions()
{
    return current().extensions;
}

Accelerometer& accelerometer()
{
    return current().accelerometer;
}

Lifecycle& lifecycle()
{
    return current().lifecycle;
}

System& system()
{
    return current().system;
}

}  // namespace platform
