// The device, the switches and the servers of one soak run, all drawn from its seed.
#pragma once

#include "host/headless/HeadlessHost.h"
#include "host/headless/drive/Dice.h"
#include "platform/Json.h"

namespace soak {

/// Which of the app's switches are turned from their defaults: none, all, or each by the toss of a coin.
enum class Switches { defaults, all, mixed };

std::string_view nameOf(Switches switches);
std::optional<Switches> switchesNamed(std::string_view name);

struct Scenario {
    enum class Servers { steady, fickle, down };

    Scenario(Switches switches, host::Dice& dice);

    /// On one line.
    [[nodiscard]] std::string description() const;

    host::HeadlessSetup setup;  // without its folders
    platform::Json config = platform::Json::object();
    Servers servers = Servers::steady;
    std::string partnerFlag = "ok";
};

/// A device language. The British one fetches the pack of the second character.
std::string anyLanguage(host::Dice& dice);

}  // namespace soak
