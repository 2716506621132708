// The frame clock of a stage, and the order in which the work of a frame is done.
#pragma once

#include "platform/Audio.h"
#include "platform/EventLoop.h"
#include "stage/MovieClip.h"

#include <list>
#include <vector>

namespace stage {

class Stage;

class Playback {
public:
    explicit Playback(Stage& stage);

    [[nodiscard]] double frameRate() const { return framesPerSecond; }
    void setFrameRate(double rate);

    [[nodiscard]] bool isSuspended() const { return suspended; }
    void setSuspended(bool on);

    /// Makes a change to timelines, and then runs the frames that it entered, unless a script or a larger change is
    /// under way: then they run right after that.
    void change(const std::function<void()>& action);

    /// Notes that the clip's current frame has actions, a script or an effect to run.
    void frameEntered(MovieClip& clip);

    void playEffect(const SoundCue& cue);

    /// Starts and stops the tracks of all clips in an object that has come or gone.
    static void syncTracksWithin(DisplayObject& object);

private:
    struct Entry {
        ClipPtr clip;
        unsigned entry;
    };

    void restartClock();
    void scheduleTick();
    [[nodiscard]] platform::Microseconds timeOfTick(std::int64_t tick) const;
    void tick();
    void runFrames(const std::vector<Entry>& frames);
    /// Runs a frame, and then the frames that it jumps to.
    void runChain(const Entry& first);

    Stage& stage;
    double framesPerSecond = Movie().frameRate;
    bool suspended = false;
    platform::Microseconds clockStart{};
    std::int64_t ticksSinceStart = 0;
    platform::Timer nextTick;

    std::vector<Entry> entered;
    int changesUnderWay = 0;
    std::list<std::unique_ptr<platform::SoundChannel>> effects;
};

}  // namespace stage
