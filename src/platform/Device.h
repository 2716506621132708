// Everything that the app may ask of the device it runs on. A host makes one Device; the rest of the program reaches
// its services through the functions below.
#pragma once

namespace platform {

class Accelerometer;
class Audio;
class Extensions;
class Files;
class Http;
struct Lifecycle;
class Stores;
class System;
class WebViews;

class Device {
public:
    struct Services {
        Files& files;
        Stores& stores;
        Http& http;
        Audio& audio;
        WebViews& webViews;
        Extensions& extensions;
        Accelerometer& accelerometer;
        Lifecycle& lifecycle;
        System& system;
    };

    /// Becomes the process's device for as long as it lives.
    explicit Device(const Services& services);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    const Services services;
};

Files& files();
Stores& stores();
Http& http();
Audio& audio();
WebViews& webViews();
Extensions& extensions();
Accelerometer& accelerometer();
Lifecycle& lifecycle();
System& system();

}  // namespace platform
