/*
 * Moves a playhead along a timeline and keeps the clip's children and sound tracks in step with
 * it. Ticks come in through advance and jumps through jump, and both end in enter, which places
 * children, syncs tracks and reports the frame to Playback if it has anything to run. Playback
 * calls runFrame later, once the change under way is complete, so scripts find the children of the
 * new frame in place.
 */
#include "stage/MovieClip.h"

#include "platform/Audio.h"
#include "platform/Device.h"
#include "stage/Playback.h"
#include "stage/Stage.h"

#include <algorithm>
#include <utility>

namespace stage {

namespace {

// Stands in until attach, so that timeline is never null.
const ClipSymbol emptyTimeline;

template <typename Items>
bool hasItemOn(const Items& items, int frame)
{
    return std::any_of(items.begin(), items.end(), [frame](const auto& item) { return item.frame == frame; });
}

}  // namespace

// A sounding track. The cue points into the timeline's own list and is compared by address;
// erasing the entry gives up its channel.
struct MovieClip::Track {
    const SoundCue* cue;
    std::unique_ptr<platform::SoundChannel> channel;
};

MovieClip::MovieClip()
    : timeline(&emptyTimeline)
{
}

MovieClip::~MovieClip()
{
    // Children held elsewhere may outlive this clip, while their placements point into a timeline
    // that may go with it.
    for (const auto& child : children())
        child->placement = nullptr;
}

ClipPtr MovieClip::self()
{
    return std::static_pointer_cast<MovieClip>(shared_from_this());
}

void MovieClip::attach(const SymbolPtr& clipSymbol)
{
    // Holding the symbol keeps alive the timeline that the next line points into.
    symbol = clipSymbol;
    timeline = &std::get<ClipSymbol>(symbol->content);
    current().playback().change([this] {
        placeChildren();
        onCreated();
        // If onCreated has already jumped to another frame, that entry counts and frame 1 is not
        // entered. A jump to frame 1 itself enters nothing, so frame 1 is still entered here.
        if (entries == 0)
            enter(1);
    });
}

void MovieClip::attach(const Movie& movie)
{
    // Kept before the root is attached, so that movie() already answers in onCreated and in the
    // first scripts.
    ownMovie = movie;
    for (const auto& file : movie.sounds)
        readySounds.push_back(platform::audio().load(file));
    attach(movie.root);
}

std::optional<int> MovieClip::frameOfLabel(std::string_view label) const
{
    for (const auto& candidate : labels()) {
        if (candidate.name == label)
            return candidate.frame;
    }
    return std::nullopt;
}

std::optional<std::string> MovieClip::currentLabel() const
{
    const auto isReached = [this](const FrameLabel& label) { return label.frame <= frame; };
    // Searching from the back relies on labels being in ascending order of frame. With labels on 1
    // and 10, frame 7 gives the first and frame 12 the second.
    const auto found = std::find_if(labels().rbegin(), labels().rend(), isReached);
    return found == labels().rend() ? std::nullopt : std::optional(found->name);
}

std::optional<std::string> MovieClip::currentFrameLabel() const
{
    return hasItemOn(labels(), frame) ? currentLabel() : std::nullopt;
}

void MovieClip::play()
{
    playing = true;
    syncTracks();
}

void MovieClip::stop()
{
    playing = false;
    syncTracks();
}

void MovieClip::stopAll()
{
    stop();
    for (const auto& child : children()) {
        if (auto* clip = dynamic_cast<MovieClip*>(child.get()))
            clip->stopAll();
    }
}

void MovieClip::addFrameScript(int frame, std::function<void()> script)
{
    scripts[frame] = std::move(script);
}

bool MovieClip::jump(std::string_view label, bool play)
{
    const auto target = frameOfLabel(label);
    if (target)
        jump(*target, play);
    return target.has_value();
}

void MovieClip::jump(int target, bool play)
{
    playing = play;
    target = std::clamp(target, 1, totalFrames());
    // A jump to the current frame only starts or stops the clip; the frame is not entered again
    // and its script does not run again.
    if (target == frame) {
        syncTracks();
        return;
    }
    // Unlike a step to the next frame, a jump breaks the sound's continuity. Even a track that
    // spans both frames is started afresh by enter, at the offset of the new frame.
    tracks.clear();
    current().playback().change([this, target] { enter(target); });
}

void MovieClip::advance()
{
    // A track that covers both the last and the first frame must begin again when the timeline
    // wraps.
    if (frame == totalFrames())
        tracks.clear();
    // Of 20 frames, 19 leads to 20, and 20 leads to 1.
    enter(frame % totalFrames() + 1);
}

void MovieClip::enter(int target)
{
    frame = target;
    // Must go up before frameEntered, which stores the count to recognise this entry later.
    ++entries;
    placeChildren();
    syncTracks();
    if (scripts.contains(frame) || hasItemOn(timeline->actions, frame) || hasItemOn(timeline->sounds, frame))
        current().playback().frameEntered(*this);
}

void MovieClip::placeChildren()
{
    const std::size_t before = children().size();
    // Backwards, since removeChild shortens the list. Children without a placement were added by
    // code and are left alone.
    for (int index = numChildren() - 1; index >= 0; --index) {
        const auto& child = children()[index];
        if (child->placement && !child->placement->covers(frame))
            removeChild(child);
        else if (child->placement && !child->posedByCode)
            child->pose = child->placement->poseAt(frame);
    }

    bool changed = children().size() != before;
    // Only a placement that did not cover the previous frame gets a new child. One that spans 5 to
    // 10 gets it on the way from 4 to 6 and keeps it from 7 to 8. On attach the previous frame is
    // 0, and the enter(1) that follows then creates nothing twice.
    const int previousFrame = std::exchange(placedFrame, frame);
    for (const auto& placement : timeline->placements) {
        if (placement.covers(frame) && !placement.covers(previousFrame)) {
            const auto child = place(placement);
            addToLayer(child, placement.layer);
            // Tracks start only on the stage, which the child could not have reached before it was
            // added.
            Playback::syncTracksWithin(*child);
            changed = true;
        }
    }
    if (changed)
        findMasks();
}

DisplayObjectPtr MovieClip::place(const Placement& placement)
{
    auto child = instantiate(placement.symbol);
    child->setName(placement.name);
    child->placement = &placement;
    child->pose = placement.poseAt(frame);
    // A placement can switch input off, but never on for an instance that refuses it.
    child->setTakesInput(placement.takesInput && child->takesInput());
    if (auto* container = dynamic_cast<Container*>(child.get()); container && !placement.childrenTakeInput)
        container->setChildrenTakeInput(false);
    return child;
}

void MovieClip::findMasks()
{
    // Runs again whenever children come or go, as the mask of that name may now be another
    // instance.
    for (const auto& masked : children()) {
        if (masked->placement && !masked->placement->maskName.empty())
            masked->setMask(child(masked->placement->maskName));
    }
}

void MovieClip::runFrame()
{
    // The script or an action may move the playhead; the remaining actions of this frame are then
    // skipped. A target of 0 stays on the frame and only sets whether the clip plays.
    const int entered = frame;
    for (const auto& cue : timeline->sounds) {
        if (cue.frame == entered && !cue.isTrack && onStage())
            current().playback().playEffect(cue);
    }
    if (const auto script = scripts.find(entered); script != scripts.end())
        std::function(script->second)();  // a copy, since a script may replace itself
    for (const auto& action : timeline->actions) {
        if (action.frame == entered && frame == entered)
            jump(action.target == 0 ? frame : action.target, action.play);
    }
}

void MovieClip::syncTracks()
{
    if (timeline->sounds.empty())
        return;
    // A clip that is stopped, off the stage or suspended has no track due, so the next step drops
    // them all.
    const bool moving = playing && onStage() && !current().playback().isSuspended();
    const auto isDue = [&](const SoundCue& cue) { return moving && frame >= cue.frame && frame <= cue.lastFrame; };
    std::erase_if(tracks, [&](const Track& track) { return !isDue(*track.cue); });

    for (const auto& cue : timeline->sounds) {
        const auto playsCue = [&cue](const Track& track) { return track.cue == &cue; };
        if (!cue.isTrack || !isDue(cue) || std::any_of(tracks.begin(), tracks.end(), playsCue))
            continue;
        // Joins the track where it would be by now: at 24 frames a second, a cue from frame 1 met
        // on frame 49 starts 2 seconds in.
        const std::chrono::duration<double> offset((frame - cue.frame) / current().frameRate());
        const platform::PlayOptions options{.offset = std::chrono::round<platform::Milliseconds>(offset),
                                            .volume = cue.volume};
        auto& audio = platform::audio();
        tracks.push_back({&cue, audio.play(audio.load(cue.file), options, {})});
    }
}

}  // namespace stage
