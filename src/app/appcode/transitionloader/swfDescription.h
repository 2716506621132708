// One layer of a scene: a movie, and what the engine is to do with it. docs/scenes.md has the command strings.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app::appcode::transitionloader {

struct swfDescription {
    std::string name;     // the layer's key in its group; some words in it choose the place on screen
    std::string theFile;  // an asset path, without the extension
    std::string whatToDoAtStart;
    std::string whatToDoAtEnd;
    double scaleFactorTo320x480 = 1;
    std::optional<std::string> whatToDoWhenClicked;  // with this set, the layer arms no hot spot
    double y_MoveBy = 0;                             // design units; unless 0, it replaces the movie's position
    double x_MoveBy = 0;
    bool b_Interruptable = true;  // false: a tap locks the whole group until this layer is armed again
    bool b_enableEvents = true;   // false: taps pass through until one of its hot spots is armed
};

/// The layers of one group, bottom first.
using swfDescriptionList = std::vector<swfDescription>;

}  // namespace app::appcode::transitionloader
