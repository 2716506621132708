// One soak run: the whole app on the built content and the local services, under random input that its seed repeats
// exactly. Crashes and leaks are left to the sanitizers; everything else that must not happen is checked here.
#pragma once

#include "host/headless/drive/RandomInput.h"
#include "platform/Log.h"
#include "soak/harness/GateWatch.h"
#include "soak/harness/Reach.h"
#include "soak/harness/Scenario.h"
#include "support/Services.h"

namespace soak {

class Soak {
public:
    /// When `verbose`, the app's debug messages and the state after each input go to standard error.
    Soak(Switches switches, unsigned seed, bool verbose = false);
    ~Soak();
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    /// Gives that many inputs, and stops at the first fault. A shorter run of a seed is the start of a longer one.
    std::optional<platform::Failure> play(int inputs);

    [[nodiscard]] std::string description() const { return scenario.description(); }
    [[nodiscard]] const Reach& reach() const { return reached; }
    [[nodiscard]] host::Run& app() { return *run; }

private:
    void startServices();
    void paceDevice();
    void watchDevice();
    void logged(platform::LogLevel level, std::string_view message);
    void endRound();
    void changeWeather();
    void changeDevice();
    void fail(const std::string& reason);

    bool verbose;
    host::Dice dice;
    host::Dice delays{dice.seed()};
    Scenario scenario;
    support::TemporaryFolder folder;
    support::Services services;
    bool isOffline = false;
    int inputsGiven = 0;
    std::optional<platform::Failure> fault;
    Reach reached;
    platform::LogSink previousSink;
    std::unique_ptr<host::Run> run;
    std::unique_ptr<host::RandomInput> input;
    std::unique_ptr<GateWatch> gateWatch;
    platform::Handle launchListener;
    std::vector<platform::Handle> deviceListeners;
};

}  // namespace soak
