// Plays the whole app on a headless device of a phone's size, and times each frame and press in real time.
#pragma once

#include "host/headless/drive/Run.h"

#include <QTemporaryDir>

#include <limits>
#include <vector>

namespace bench {

constexpr int screenWidth = 1080;   // pixels
constexpr int screenHeight = 2340;  // pixels

/// In milliseconds.
struct Timings {
    std::vector<double> paints;  // only those that had something to paint
    /// A press or a release, with its picture. When that shows no change, also the next tick and its picture.
    std::vector<double> presses;
    /// The event that asked, the loading, the next tick, and the pictures of both.
    std::vector<double> sceneChanges;
};

class Player {
public:
    /// Launches the app with empty caches, and goes to the menu. `character` is "us" or "qe". Whatever does not go as
    /// planned throws std::runtime_error.
    explicit Player(const std::string& character);

    /// `mode` counts from 1.
    void enter(int mode);
    void returnToMenu();

    /// Watches each scene arrive and taps it once a second, until the mode is back at its first or `scenes` have been
    /// left. Every other scene is left early by its arrow, so that slides are measured as well as cuts.
    void playCycle(int scenes = std::numeric_limits<int>::max());
    /// Leaves the scene as soon as it allows, painting only the one that follows.
    void hurryOn();

    Timings timings;

private:
    [[nodiscard]] int sceneIndex() const;
    void measure(const std::function<void()>& event, bool isPress);
    /// Brings the picture up to date, and returns its revision. What is counted as the cost of painting.
    unsigned paintFrame();
    void watch(int frames);
    void tap(stage::Point point);
    [[nodiscard]] stage::Point nextTarget(bool byArrow) const;

    QTemporaryDir dataFolder;
    host::Run run;
    int shownScene = -1;
    unsigned shownRevision = 0;
    // The time taken so far by those whose next tick is still to come.
    std::optional<double> pressSoFar;
    std::optional<double> changeSoFar;
};

}  // namespace bench
