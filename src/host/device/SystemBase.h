// The part of the operating system that is the same for every host: facts, random numbers and the digest.
#pragma once

#include "platform/System.h"

#include <random>

namespace host {

/// The device that a desktop presents: a phone with a screen of the stage's size. An empty `language` stands for the
/// user's own.
platform::DeviceFacts desktopFacts(int width, int height, const std::string& language);

/// A host adds `buildProperties`, `openUrl` and `quit`.
class SystemBase : public platform::System {
public:
    SystemBase(platform::DeviceFacts facts, unsigned seed);

    [[nodiscard]] const platform::DeviceFacts& facts() const override { return deviceFacts; }
    double random() override;
    std::string secureRandomBytes(std::size_t count) override;
    [[nodiscard]] std::string md5(std::string_view bytes) const override;

private:
    platform::DeviceFacts deviceFacts;
    std::mt19937 generator;
};

}  // namespace host
