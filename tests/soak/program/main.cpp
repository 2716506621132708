// wobbet-soak: one soak run. It prints what it reached as JSON, for scripts/soak to add up.

#include "host/headless/Aim.h"
#include "host/headless/Pictures.h"
#include "soak/harness/Soak.h"

#include <iostream>

namespace {

constexpr const char* usage = "usage: wobbet-soak defaults|all|mixed SEED INPUTS [--verbose]";

/// Leaves what the app showed beside the program.
void keepEvidence(host::HeadlessHost& device, const std::string& stem)
{
    // Written before the picture is tried, so the display list is there even if the picture cannot
    // be saved.
    support::writeFile(stem + ".txt", host::describeTree(device.stage()));
    if (host::savePng(device.picture(), stem + ".png"))
        std::cerr << "The screen and its display list are in " << stem << ".png and .txt\n";
}

void soakOnce(const std::vector<std::string>& words)
{
    // The program's own name is the first word, so a full call has four words, or five with the
    // flag. Any other fifth word leads to the usage.
    const bool verbose = words.size() == 5 && words[4] == "--verbose";
    const auto switches = words.size() == 4 || verbose ? soak::switchesNamed(words[1]) : std::nullopt;
    if (!switches)
        throw std::runtime_error(usage);

    soak::Soak soak(*switches, std::stoul(words[2]), verbose);
    std::cerr << soak.description() << '\n';
    if (const auto fault = soak.play(std::stoi(words[3]))) {
        // For "wobbet-soak all 7 2000" the files are named wobbet-soak-all-7.
        keepEvidence(soak.app().host(), words[0] + '-' + words[1] + '-' + words[2]);
        throw std::runtime_error(fault->message);
    }
    // Reached only without a fault. Standard output carries nothing but this JSON; all other
    // messages go to standard error.
    std::cout << platform::Json(soak.reach().counts) << '\n';
}

}  // namespace

// Wrong usage, a number that cannot be read and a fault in the app all end with status 1.
int main(int argc, char** argv)
{
    try {
        soakOnce({argv, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "wobbet-soak: " << error.what() << '\n';
        return 1;
    }
}
