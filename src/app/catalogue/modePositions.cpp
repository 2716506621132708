#include "app/catalogue/modePositions.h"

#include "app/catalogue/sequences.h"

namespace app::catalogue {

const std::array<languageGroup, 2> languageGroups{{
    {"us", "assets/wobbet_Iphone/", "assets/I_love_you.mp3", 20},
    {"qe", "assets/tazzle_Iphone/", "assets/I_love_you_and_bananas_too.mp3", 33},
}};

const std::array<playMode, 4> playModes{{
    {.id = "playMode1", .appmode = "Level 1", .sequence = letters},
    {.id = "playMode2", .appmode = "Level 2", .sequence = numbers},
    {.id = "playMode3", .appmode = "Level 3", .sequence = songs, .setsSlideSpeed = false, .switchesIdleClips = true},
    {.id = "playMode4", .appmode = "Level 4", .sequence = shapes},
}};

std::vector<std::string> languageGroup::idleClips(bool withGreeting) const
{
    std::vector<std::string> clips{"assets/wanna_play.mp3", std::string(lastIdleClip)};
    if (withGreeting)
        clips.insert(clips.begin(), "assets/hi_there.mp3");
    return clips;
}

std::vector<appcode::sceneEntry> modePosition::sequence() const
{
    std::vector<appcode::sceneEntry> entries = mode.sequence();
    for (appcode::sceneEntry& entry : entries) {
        for (auto* list : {&entry.mainLayers, &entry.backgroundLayers, &entry.foregroundLayers, &entry.onTopLayers}) {
            for (auto& description : *list)
                description.theFile.insert(0, group.folder);
        }
    }
    return entries;
}

std::vector<modePosition> modePositions()
{
    std::vector<modePosition> positions;
    for (const languageGroup& group : languageGroups) {
        int frame = group.firstFrame;
        for (const playMode& mode : playModes)
            positions.push_back({mode, group, frame++});
    }
    return positions;
}

}  // namespace app::catalogue
