// The start-up as one ordered list: each step, the frame of the root movie that it stands on, and what it waits for
// before the step after it starts. The root controller's frame scripts and the positions that its other concerns jump
// to are read from this list, so a new step is a row here and the method that does its work.
#pragma once

#include "app/globalSettings.h"
#include "app/main.h"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace app {

struct main::startUpStep {
    /// Says what the step waits for, when that is an answer from outside the app or a person's press.
    std::string_view name;
    /// Of the root timeline; `offTimeline` for a step that the root movie has no frame for.
    int frame;
    /// A suspend during the step starts the start-up over on resume, as its work does not survive one.
    bool restartsOnResume;
    /// Of that frame, where the root movie names it.
    std::string_view label;
    /// Does the step's work and arms its wait, whose signal starts the next step (`startStepAfter`).
    void (main::*action)();
    /// Null for a step that always runs; otherwise the step is passed over when this is false.
    bool (*applies)() = nullptr;
};

// clang-format off
inline constexpr main::startUpStep main::startUpSteps[] = {
    // Then the next frame, when the stage has its size.
    {"setUpStage",          1,           true,  {},                  &main::setUpStage},
    // Then the press of the developer's start button.
    {"awaitDeveloperStart", 2,           true,  {},                  &main::showDeveloperScreen,
        [] { return globalSettings::b_showSettings; }},
    // Then plays on into the frame of the next step.
    {"startApp",            4,           true,  "startappiphone",    &main::startApp},
    // Then the logo's end, or the player app's launch.
    {"awaitLogoEnd",        5,           true,  {},                  &main::showLogo},
    // Then the content-pack check's answer, the skip button, or the OK of the alert that explains the answer.
    {"awaitCheckAnswer",    10,          false, "update",            &main::showUpdateCheck},
    // Then the information file, the advert list and the alert texts, each announced by its source.
    {"awaitMenuContent",    offTimeline, false, {},                  &main::awaitMenuContent},
    // Then the information file's pictures and, with adverts on, the advert pictures.
    {"awaitMenuPictures",   16,          false, "preloadmommyMenu1", &main::preloadMenu},
    {"showMenu",            17,          false, "mommyMenu1",        &main::showMenu},
};
// clang-format on

consteval std::size_t main::stepNamed(std::string_view name)
{
    for (std::size_t step = 0; step < std::size(startUpSteps); ++step) {
        if (startUpSteps[step].name == name)
            return step;
    }
    throw "no start-up step of that name";
}

/// The positions of the root timeline that other concerns of the root controller go back to or test for. The mode
/// positions are in catalogue/modePositions.h.
namespace rootFrames {

inline constexpr int stageSetUp = main::startUpSteps[main::stepNamed("setUpStage")].frame;
inline constexpr std::string_view beforeMenuLabel = main::startUpSteps[main::stepNamed("awaitMenuPictures")].label;
inline constexpr int menu = main::startUpSteps[main::stepNamed("showMenu")].frame;
inline constexpr std::string_view menuLabel = main::startUpSteps[main::stepNamed("showMenu")].label;

}  // namespace rootFrames

}  // namespace app
