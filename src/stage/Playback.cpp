/*
 * Drives the stage's clips from a clock and decides when the frames they enter may run. A tick
 * advances the clips first, then tells the enterFrame listeners, runs the collected frames, tells
 * the exitFrame listeners and asks for a paint. While changesUnderWay is above zero, entered
 * frames only gather in `entered`; the outermost change, the tick or the running chain then takes
 * them from there.
 */
#include "stage/Playback.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "stage/Stage.h"

#include <cmath>
#include <utility>

namespace stage {

namespace {

/// Frames whose actions jump to one another would otherwise never let go of the thread.
constexpr int longestChainOfJumps = 500;
constexpr std::size_t mostEffectsAtOnce = 12;
/// A machine that never catches up must still show something.
constexpr int lateTicksToAPaint = 8;

void collectClips(DisplayObject& object, std::vector<ClipPtr>& clips)
{
    auto* container = dynamic_cast<Container*>(&object);
    if (!container)
        return;
    // Shares ownership, so a clip stays alive in the list even if an earlier one's work removes
    // it.
    if (auto* clip = dynamic_cast<MovieClip*>(container))
        clips.emplace_back(clip->shared_from_this(), clip);
    for (const auto& child : container->children())
        collectClips(*child, clips);
}

/// Parents before their children.
std::vector<ClipPtr> clipsWithin(DisplayObject& object)
{
    std::vector<ClipPtr> clips;
    collectClips(object, clips);
    return clips;
}

}  // namespace

Playback::Playback(Stage& stage)
    : stage(stage)
{
    restartClock();
}

void Playback::setFrameRate(double rate)
{
    if (std::exchange(framesPerSecond, rate) != rate)
        restartClock();
}

void Playback::setSuspended(bool on)
{
    if (std::exchange(suspended, on) == on)
        return;
    // The clock begins anew on resuming, so the time spent suspended is not caught up.
    restartClock();
    syncTracksWithin(stage);
}

void Playback::restartClock()
{
    clockStart = platform::loop().now();
    ticksSinceStart = 0;
    scheduleTick();
}

void Playback::scheduleTick()
{
    if (suspended)
        nextTick.cancel();
    else
        nextTick = platform::loop().schedule(timeOfTick(ticksSinceStart + 1), [this] { tick(); });
}

platform::Microseconds Playback::timeOfTick(std::int64_t tick) const
{
    // Counted from the start, so rounding does not add up. At 24 frames a second tick 3 falls on
    // 125000 microseconds, while three rounded steps of 41667 would make 125001.
    const std::chrono::duration<double> sinceStart(static_cast<double>(tick) / framesPerSecond);
    return clockStart + std::chrono::round<platform::Microseconds>(sinceStart);
}

void Playback::tick()
{
    // Goes up by one however late the tick is, so lost time is made up by more ticks and not by
    // leaving out frames.
    ++ticksSinceStart;
    scheduleTick();

    ++changesUnderWay;
    for (const auto& clip : clipsWithin(stage)) {
        // Advancing a parent may have taken a listed clip off the stage. Clips created in this
        // loop are not listed and stay on their first frame until the next tick.
        if (clip->isPlaying() && clip->totalFrames() > 1 && clip->onStage())
            clip->advance();
    }
    --changesUnderWay;
    // Taken out before the listeners are told, since a change made by one of them runs whatever
    // `entered` holds.
    const auto frames = std::exchange(entered, {});

    stage.enterFrame.notify();
    runFrames(frames);
    stage.exitFrame.notify();

    // Skips the paint when the next tick is already due, except on every eighth tick.
    if (platform::loop().now() < timeOfTick(ticksSinceStart + 1) || ticksSinceStart % lateTicksToAPaint == 0)
        stage.paintWanted.notify();
}

void Playback::change(const std::function<void()>& action)
{
    ++changesUnderWay;
    action();
    if (--changesUnderWay == 0)
        runFrames(std::exchange(entered, {}));
}

void Playback::frameEntered(MovieClip& clip)
{
    entered.push_back({clip.self(), clip.entries});
}

void Playback::runFrames(const std::vector<Entry>& frames)
{
    // Makes jumps inside a script queue up for runChain instead of running within that script.
    ++changesUnderWay;
    for (const Entry& first : frames)
        runChain(first);
    --changesUnderWay;
}

void Playback::runChain(const Entry& first)
{
    std::vector frames{first};
    int jumpsLeft = longestChainOfJumps;
    while (!frames.empty()) {
        const Entry next = std::move(frames.back());
        frames.pop_back();
        // A clip that has entered another frame since has a higher count, and the old entry is
        // dropped.
        if (next.entry == next.clip->entries)
            next.clip->runFrame();
        const auto following = std::exchange(entered, {});
        if (!following.empty() && --jumpsLeft < 0) {
            platform::logError("the frames of \"" + next.clip->name() + "\" jump without end");
            next.clip->stopAll();
            return;
        }
        // The vector is a stack, so new frames go in reversed: if a frame enters B and C, B runs
        // first, then what B enters, then C.
        frames.insert(frames.end(), following.rbegin(), following.rend());
    }
}

void Playback::playEffect(const SoundCue& cue)
{
    if (effects.size() >= mostEffectsAtOnce)
        effects.pop_front();
    // The slot comes first because the callback needs its iterator, which a list keeps valid while
    // other effects come and go.
    const auto place = effects.emplace(effects.end());
    auto& audio = platform::audio();
    *place = audio.play(audio.load(cue.file), {.volume = cue.volume}, [this, place] { effects.erase(place); });
}

void Playback::syncTracksWithin(DisplayObject& object)
{
    for (const auto& clip : clipsWithin(object))
        clip->syncTracks();
}

}  // namespace stage
