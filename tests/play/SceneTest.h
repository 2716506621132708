// The fixture for the scene engine: a scene manager on a bare canvas, playing small movies that a test writes itself.
#pragma once

#include "app/appcode/sceneManager.h"
#include "app/mainBase.h"
#include "support/HostTest.h"

namespace support {

using app::appcode::sceneEntry;
using app::appcode::transitionloader::swfDescription;
using Names = std::vector<std::string>;

/// Two places for hot spots, and a point in each.
inline constexpr stage::Rect leftHalf{0, 0, 160, 480};
inline constexpr stage::Rect rightHalf{160, 0, 160, 480};
inline constexpr stage::Point onLeft = {80, 240};
inline constexpr stage::Point onRight = {240, 240};

struct Child {
    std::string name;
    stage::Rect box = leftHalf;
    int frames = 1;
};

/// A movie that fills the design space and has the label "1" on its first frame.
struct Script {
    std::vector<stage::FrameLabel> labels;
    std::vector<Child> children;
    int frames = 5000;  // longer than any test runs
};

/// Counts what the engine tells the root controller.
class CountingRoot final : public app::mainBase {
public:
    void calledForWobbetPlayer() override {}
    void developerStartPressed() override {}
    void swfManagerloaded() override { ++firstScenes; }
    void resetAndClearToMenu() override {}
    void idleTimeoutCalled() override { ++timeOuts; }
    void reloadForLanguage() override {}

    int firstScenes = 0;
    int timeOuts = 0;
};

class SceneTest : public HostTest {
protected:
    SceneTest();
    ~SceneTest() override;

    /// Writes the movie, and describes it as a layer that plays at its start and cuts on at its end.
    swfDescription layer(const std::string& name, const Script& script = {});

    /// Starts a run, and lets the first entry come on screen and its first labels be read.
    void start(std::vector<sceneEntry> entries, bool slideIn = false);
    /// Calls the scene manager inside an event, and lets the loads that it starts complete.
    void ask(const std::function<void(app::appcode::sceneManager&)>& request);

    /// The movie of that layer on the canvas; throws when there is none.
    stage::ClipPtr movie(const std::string& name);
    std::string labelOf(const std::string& name) { return movie(name)->currentLabel().value_or(""); }
    /// The layers that can be seen, bottom first.
    Names shown();

    std::shared_ptr<CountingRoot> root;
    stage::ClipPtr canvas;
    stage::ClipPtr sparkle;
    platform::Owned<app::appcode::sceneManager> manager;

private:
    void setUpStage();
    std::vector<stage::ClipPtr> moviesOnCanvas();
};

}  // namespace support
