/*
 * Tallies what a soak run has visited, by group and by name. The constructor enters known places
 * at zero, look adds what the app's state and its visible display tree show, and addAddress adds
 * pages and links. The counts are of looks, not of visits: a screen that stays up is counted again
 * at each call.
 */
#include "soak/harness/Reach.h"

#include "app/catalogue/modePositions.h"
#include "host/headless/drive/GateReading.h"
#include "platform/Text.h"

namespace soak {

namespace {

/// Each screen by the name of an object that only it shows.
const std::map<std::string_view, std::string> screens{
    {"settingsScreen", "developer screen"},
    {"mcCheck", "update check"},
    {"playMode1", "menu"},
    {"but_retShelf", "return to player"},
    {"mcAccept", "terms"},
    {"tab1", "information panel"},
    {"infoBox", "version overlay"},
    {host::gateName, "gate"},
    {"webController", "web viewer"},
    {"smallAd", "small advert"},
    {"largeAd", "large advert"},
    {"theAppstoreButton", "partner dialog"},
    {"theexitOnAndroid", "exit dialog"},
    {"leftoverflow", "bands"},
};

std::string entryName(const std::string& position, std::size_t index)
{
    return position + '/' + std::to_string(index);
}

void countScreens(const stage::Container& container, std::map<std::string, int>& counts)
{
    for (const auto& child : container.children()) {
        // A hidden container hides all that is in it, so its children are not searched.
        if (!child->visible())
            continue;
        if (const auto screen = screens.find(child->name()); screen != screens.end())
            ++counts[screen->second];
        // The search goes on inside an object that was itself counted, since one screen can lie
        // within another.
        if (const auto* nested = dynamic_cast<const stage::Container*>(child.get()))
            countScreens(*nested, counts);
    }
}

}  // namespace

Reach::Reach()
{
    for (const auto& position : app::catalogue::modePositions()) {
        // Has to be spelt as the state's "position" is, or look would count under a second key and
        // leave this one at zero.
        const std::string label = std::string(position.mode.id) + std::string(position.group.language);
        counts["positions"][label] = 0;
        for (std::size_t index = position.sequence().size(); index-- > 0;)
            counts["entries"][entryName(label, index)] = 0;
    }
    for (const auto& screen : screens)
        counts["screens"][screen.second] = 0;
}

void Reach::look(const host::Run& run)
{
    const auto state = run.state();
    // With no position yet, the look counts as "start", a key that the constructor does not enter.
    const std::string position = state["position"].is_null() ? "start" : state["position"].get<std::string>();
    ++counts["positions"][position];
    if (!state["index"].is_null())
        ++counts["entries"][entryName(position, state["index"])];
    if (!state["alert"].is_null())
        ++counts["alerts"][state["alert"]];
    countScreens(run.host().stage(), counts["screens"]);
}

void Reach::addAddress(const std::string& group, const std::string& url)
{
    const auto pieces = platform::split(url, "/");
    constexpr std::size_t piecesOfOrigin = 3;
    if (url.starts_with("file:"))
        ++counts[group][pieces.back()];
    else if (url.starts_with("http") && pieces.size() > piecesOfOrigin)
        ++counts[group]['/' + pieces[piecesOfOrigin]];
    else
        ++counts[group][pieces.front()];
}

}  // namespace soak
