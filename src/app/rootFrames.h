// The positions of the root timeline that lead up to the menu. The mode positions are in catalogue/modePositions.h.
#pragma once

#include <string_view>

namespace app::rootFrames {

inline constexpr int stageSetUp = 1;
inline constexpr int developerScreen = 2;
inline constexpr int startApp = 4;
inline constexpr int logo = 5;
inline constexpr int lastOfLogo = 7;  // a suspend up to here starts the start-up over
inline constexpr int updateCheck = 10;
inline constexpr int beforeMenu = 16;
inline constexpr int menu = 17;

inline constexpr std::string_view startAppLabel = "startappiphone";
inline constexpr std::string_view updateCheckLabel = "update";
inline constexpr std::string_view beforeMenuLabel = "preloadmommyMenu1";
inline constexpr std::string_view menuLabel = "mommyMenu1";

}  // namespace app::rootFrames
