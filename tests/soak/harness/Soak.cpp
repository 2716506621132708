/*
 * Joins the app, its local services, the paced clock and the checks into one repeatable run. The
 * constructor completes the drawn setup, starts the services and launches the app; play then gives
 * random inputs, and after each round endRound has rescue find a way back into a mode before it
 * may change the servers or the device. Bad log messages, openings without a pass and failed
 * rescues all end up in fail, and play stops once a fault is set.
 */
#include "soak/harness/Soak.h"

#include "soak/harness/PacedHttp.h"
#include "soak/harness/Rescue.h"
#include "support/HostTest.h"

#include <array>
#include <iostream>

namespace soak {

using namespace std::chrono_literals;
using platform::Milliseconds;

namespace {

// A run of 1200 inputs is rescued after 500 and after 1000; the last 200 have no rescue after
// them.
constexpr int roundLength = 500;  // inputs between two rescues
constexpr int modeCount = 4;

struct Delay {
    int share;    // in a thousand
    int longest;  // milliseconds
};

// The slowest of each outlast the app's patience: with the alert texts, with a probe, with the content list.
constexpr std::array<Delay, 4> loadDelays{{{300, 1}, {600, 60}, {97, 500}, {3, 3000}}};
// The shares add up to 1000. Five answers in a thousand may take up to a minute, so they can come
// long after the app has moved on.
constexpr std::array<Delay, 4> answerDelays{{{700, 100}, {250, 1000}, {45, 8000}, {5, 60'000}}};

Milliseconds draw(host::Dice& dice, const std::array<Delay, 4>& delays)
{
    // The result stays below the longest: a longest of 1 always gives 0 ms, and 60 gives 0 to 59.
    return Milliseconds(dice.below(dice.pickByShare(delays, [](const Delay& delay) { return delay.share; }).longest));
}

/// The built site links to no store, and to nothing that the viewer must refuse.
constexpr const char* helpPage = R"(<a href="/terms">Terms</a> <a href="/nowhere">Gone</a>
<a href="mailto:help@wobbet.example">Write</a> <a href="https://play.store.example/details?id=example.app">Get it</a>
<a href="http://amazon.store.example/dp/B00EXAMPLE/">Get it</a>)";

}  // namespace

Soak::Soak(Switches switches, unsigned seed, bool verbose)
    : verbose(verbose)
    , dice(seed)
    , scenario(switches, dice)
{
    scenario.setup.assetFolder = support::builtAssets();
    scenario.setup.dataFolder = folder.path / "0";
    startServices();
    paceDevice();

    // Set before the app is made, so that an error during its launch is caught too. The sink holds
    // this object's address, which must therefore not change.
    previousSink = platform::setLogSink(std::bind_front(&Soak::logged, this));
    auto config = scenario.config;
    // Works on a copy of the drawn config, so description still shows what the seed gave.
    services.connect(scenario.setup, config);
    run = std::make_unique<host::Run>(scenario.setup, config);
    input = std::make_unique<host::RandomInput>(*run, dice.seed());
    // The first launch is watched by hand, because the listener for later ones is connected only
    // afterwards.
    watchDevice();
    launchListener = run->launching.connect(this, &Soak::watchDevice);
}

Soak::~Soak()
{
    // The app goes first, while the sink and the members that logged uses are still there for its
    // last messages.
    run.reset();
    platform::setLogSink(previousSink);
}

void Soak::startServices()
{
    services.put("/help", helpPage);
    services.setPartnerFlag(scenario.partnerFlag);
    if (scenario.servers == Scenario::Servers::down)
        services.stop();
}

void Soak::paceDevice()
{
    scenario.setup.longestStandstill = 10min;  // however busy the machine is, no answer is late by its doing
    scenario.setup.jobTime = [this] { return draw(delays, loadDelays); };
    // The flag goes in by reference, so a change of weather acts on the next request without a new
    // wrapper. The added 1 ms keeps each delay above zero, as PacedHttp requires.
    scenario.setup.wrapHttp = [this](platform::Http& real) {
        return std::make_unique<PacedHttp>(
            real, [this] { return 1ms + draw(delays, answerDelays); }, isOffline);
    };
}

// Runs once for each launch. The gate watch and the listeners of the device before are replaced,
// so nothing is counted twice.
void Soak::watchDevice()
{
    auto& device = run->host();
    ++reached.counts["events"]["launches"];
    gateWatch = std::make_unique<GateWatch>(device, [this](const auto& url) { fail(url + " opened without a gate"); });

    deviceListeners.clear();
    deviceListeners.push_back(device.stage().listen(stage::events::enter, [this](const stage::Event& touch) {
        if (!touch.target->name().empty())
            ++reached.counts["controls"][touch.target->name()];
    }));
    deviceListeners.push_back(
        device.pageRequested().connect([this](auto& /*view*/, const auto& url) { reached.addAddress("pages", url); }));
    deviceListeners.push_back(
        device.urlOpened().connect([this](const auto& url) { reached.addAddress("links", url); }));
}

void Soak::logged(platform::LogLevel level, std::string_view message)
{
    if (verbose)
        std::cerr << "  " << message << '\n';
    // Fickle servers break downloads on purpose, so an error about a content pack is no fault with
    // them. With steady or stopped servers it is.
    const bool expected = scenario.servers == Scenario::Servers::fickle && message.starts_with("content pack: assets/");
    if (level == platform::LogLevel::error && !expected)
        fail("the app logged: " + std::string(message));
}

std::optional<platform::Failure> Soak::play(int inputs)
{
    // Counts over the life of the object, not of the call: play(500) followed by play(800) gives
    // 300 more inputs.
    while (inputsGiven < inputs && !fault) {
        ++inputsGiven;
        input->step();
        reached.look(*run);
        if (verbose) {
            auto state = run->state();
            state.erase("settings");
            std::cerr << inputsGiven << ' ' << platform::now().count() << " ms " << state.dump() << '\n';
        }
        if (inputsGiven % roundLength == 0)
            endRound();
    }
    reached.counts["events"]["inputs"] = inputsGiven;
    return fault;
}

void Soak::endRound()
{
    ++reached.counts["events"]["rescues"];
    if (!fault && !rescue(*run, 1 + dice.below(modeCount)))
        fail("there is no way to a menu whose mode button works");
    // The rescue can itself bring a fault to light, through the log or the gate watch. The device
    // is then left as it is, for the evidence.
    if (fault)
        return;
    // Steady servers and stopped ones stay as they are for the whole run.
    if (scenario.servers == Scenario::Servers::fickle)
        changeWeather();
    if (dice.oneIn(3))
        changeDevice();
}

void Soak::changeWeather()
{
    constexpr int serverError = 500;
    constexpr std::size_t cutLength = 100;  // bytes
    const std::array<std::function<void()>, 5> weathers{
        [] {},
        [this] { isOffline = true; },
        [this] { services.failWith("", serverError); },
        [this] { services.cutAfter("", cutLength); },
        [this] { services.cutAfter(".mp3", cutLength); },
    };
    run->host().awaitAnswers();  // so that no request meets the old orders in one run and the new in another
    // The old weather is cleared before a new one is picked, so that two never add up. One pick in
    // five leaves everything working.
    isOffline = false;
    services.behave();
    services.setPartnerFlag(scenario.partnerFlag);
    dice.pick(weathers)();
}

/// A first launch and a change of language would otherwise happen once in a run, or never.
void Soak::changeDevice()
{
    run->setup.language = anyLanguage(dice);
    // Half the changes start on empty data. The number of inputs is a new multiple of 500 each
    // time, so no folder name comes back, not even the first one, "0".
    if (dice.oneIn(2))
        run->setup.dataFolder = folder.path / std::to_string(inputsGiven);
    run->launch();
}

void Soak::fail(const std::string& reason)
{
    // Keeps the first fault only, since later ones may just follow from it. A fault during the
    // first launch is reported at input 0.
    if (!fault)
        fault = platform::Failure{"at input " + std::to_string(inputsGiven) + ", " + reason};
}

}  // namespace soak
