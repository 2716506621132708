// The catalogue of play: four modes, each played by either of two character groups from a folder of its own. A mode
// position is the frame of the root timeline at which one mode starts for one group.
#pragma once

#include "app/appcode/sceneEntry.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace app::catalogue {

struct languageGroup {
    std::string_view language;
    std::string_view folder;
    std::string_view lastIdleClip;
    int firstFrame = 0;  // its positions follow one another in the order of `playModes`

    /// The idle prompts; the greeting is for a child who has only just arrived.
    [[nodiscard]] std::vector<std::string> idleClips(bool withGreeting = true) const;
};

struct playMode {
    std::string_view id;       // the name of its menu button; with a language code behind it, its position's label
    std::string_view appmode;  // its name in the analytics
    std::vector<appcode::sceneEntry> (*sequence)();  // with paths below a group's folder
    bool setsSlideSpeed = true;
    bool switchesIdleClips = false;  // on its intro entries
};

struct modePosition {
    const playMode& mode;
    const languageGroup& group;
    int frame;

    /// A fresh list of the mode's entries, with the group's movies.
    [[nodiscard]] std::vector<appcode::sceneEntry> sequence() const;
};

extern const std::array<languageGroup, 2> languageGroups;
extern const std::array<playMode, 4> playModes;

std::vector<modePosition> modePositions();

}  // namespace app::catalogue
