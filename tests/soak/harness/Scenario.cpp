/*
 * Draws the make-up of a soak run from the dice: first the device, then the servers, then the
 * app's switches. Each draw moves the dice on, so adding, dropping or reordering one changes what
 * an existing seed stands for. The names of switches and servers are looked up by enum value, so
 * those lists must keep the order of their enums.
 */
#include "soak/harness/Scenario.h"

#include <array>

namespace soak {

namespace {

constexpr std::array<std::string_view, 3> switchesNames{"defaults", "all", "mixed"};
constexpr std::array serversNames{"steady", "fickle", "down"};

struct Screen {
    int share;  // the large ones are rarer, since every picture of them takes long
    int width;  // pixels
    int height;
    const char* os = nullptr;
};

// The shares add up to 50, so a screen with share 12 is drawn in 24 runs of 100, and one with
// share 1 in 2 of 100.
constexpr auto screens = std::to_array<Screen>({
    {12, 240, 320},
    {12, 240, 540},
    {10, 320, 480},
    {4, 320, 480, "iPhone OS 6.1 iPhone2,1"},
    {5, 360, 800},
    {3, 540, 960},
    {2, 1080, 2340},
    {1, 1125, 2436, "iPhone OS 11.0 iPhone10,3"},
    {1, 1536, 2048, "iPhone OS 9.3 iPad4,1"},
});

void drawDevice(host::HeadlessSetup& setup, host::Dice& dice)
{
    const Screen screen = dice.pickByShare(screens, [](const Screen& each) { return each.share; });
    setup.width = screen.width;
    setup.height = screen.height;
    // Captures the screen by value, since the function is called after this local is gone. Without
    // an os the device keeps its own facts.
    if (screen.os)
        setup.adjustFacts = [screen](platform::DeviceFacts& facts) { facts.os = screen.os; };
    setup.pinned = dice.oneIn(2);
    setup.language = anyLanguage(dice);
    setup.seed = dice.seed();
}

}  // namespace

std::string_view nameOf(Switches switches)
{
    return switchesNames.at(static_cast<std::size_t>(switches));
}

std::optional<Switches> switchesNamed(std::string_view name)
{
    // Only an exact match counts; any other word gives no value, which the program answers with
    // its usage.
    for (const Switches switches : {Switches::defaults, Switches::all, Switches::mixed}) {
        if (nameOf(switches) == name)
            return switches;
    }
    return std::nullopt;
}

std::string anyLanguage(host::Dice& dice)
{
    // Listed twice, "en-GB" comes up in two draws of five.
    constexpr std::array languages{"en-US", "en-GB", "en-GB", "en-AU", "fr-FR"};
    return dice.pick(languages);
}

Scenario::Scenario(Switches switches, host::Dice& dice)
{
    drawDevice(setup, dice);
    // Three chances in seven each for steady and fickle servers, one in seven for servers that are
    // down.
    constexpr std::array anyServers{Servers::steady, Servers::steady, Servers::steady, Servers::fickle,
                                    Servers::fickle, Servers::fickle, Servers::down};
    servers = dice.pick(anyServers);
    // Leaves config empty and the partner flag at "ok"; the device and the servers are drawn all
    // the same.
    if (switches == Switches::defaults)
        return;

    const platform::Json turned{
        {"b_disableCrossSells", false}, {"b_showGesturesInfoPlayTipsPopUps", true},
        {"b_showSettings", true},       {"swrveDoEvents", true},
        {"swrveTestInterval", true},    {"swrveTestUser", true},
        {"timebeforepowerOff", 1},
    };
    for (const auto& setting : turned.items()) {
        // With all switches turned, the dice are not thrown here, so the same seed goes on
        // differently than it does for mixed.
        if (switches == Switches::all || dice.oneIn(2))
            config[setting.key()] = setting.value();
    }
    if (switches == Switches::mixed && dice.oneIn(4))
        config["g_VideoDownloadFeatureOn"] = false;
    // Turning all switches always replaces "ok"; mixed does so half the time. Either way both
    // variants are equally likely.
    if (switches == Switches::all || dice.oneIn(2))
        partnerFlag = dice.oneIn(2) ? "var_b" : "var_c";
}

std::string Scenario::description() const
{
    return std::to_string(setup.width) + 'x' + std::to_string(setup.height) + (setup.pinned ? ", pinned, " : ", ")
           + setup.language + ", servers " + serversNames.at(static_cast<std::size_t>(servers)) + ", partner flag "
           + partnerFlag + ", " + config.dump();
}

}  // namespace soak
