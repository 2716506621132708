// The entries of the four modes, in the order in which they play. Paths lie below a character group's folder.
#pragma once

#include "app/appcode/sceneEntry.h"

#include <string_view>
#include <vector>

namespace app::catalogue {

// The two kinds of entry that lead into a song of the songs mode.
inline constexpr std::string_view songsIntro = "introsong";
inline constexpr std::string_view songsBridge = "middleintro";

std::vector<appcode::sceneEntry> letters();
std::vector<appcode::sceneEntry> numbers();
std::vector<appcode::sceneEntry> songs();
std::vector<appcode::sceneEntry> shapes();

}  // namespace app::catalogue
