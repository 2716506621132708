// A container with a timeline. docs/movie-format.md has the rules by which it plays.
#pragma once

#include "stage/Container.h"
#include "stage/Symbol.h"

#include <functional>
#include <optional>

namespace platform {
class Sound;
class SoundChannel;
}  // namespace platform

namespace stage {

/// Made by itself, it is an empty clip of one frame.
class MovieClip : public Container {
public:
    MovieClip();
    ~MovieClip() override;

    /// Gives a new clip its timeline: the children of frame 1 appear, `onCreated` runs, then the script of frame 1.
    void attach(const SymbolPtr& clipSymbol);

    /// Attaches the root of a movie, and keeps the movie's sounds ready for as long as this clip lives.
    void attach(const Movie& movie);

    [[nodiscard]] int currentFrame() const { return frame; }
    [[nodiscard]] int totalFrames() const { return timeline->frames; }
    [[nodiscard]] bool isPlaying() const { return playing; }

    [[nodiscard]] const std::vector<FrameLabel>& labels() const { return timeline->labels; }
    [[nodiscard]] std::optional<int> frameOfLabel(std::string_view label) const;
    [[nodiscard]] bool hasLabel(std::string_view label) const { return frameOfLabel(label).has_value(); }
    /// The label in effect: the nearest at or before the current frame.
    [[nodiscard]] std::optional<std::string> currentLabel() const;
    /// The label on the current frame itself.
    [[nodiscard]] std::optional<std::string> currentFrameLabel() const;

    void play();
    void stop();

    /// A frame number beyond either end means that end.
    void gotoAndPlay(int frame) { jump(frame, true); }
    void gotoAndStop(int frame) { jump(frame, false); }

    /// A label that the clip lacks changes nothing and gives false.
    bool gotoAndPlay(std::string_view label) { return jump(label, true); }
    bool gotoAndStop(std::string_view label) { return jump(label, false); }

    /// Stops this clip and every clip inside it.
    void stopAll();

    /// Sets the script that runs each time the playhead enters that frame.
    void addFrameScript(int frame, std::function<void()> script);

    /// The movie whose root this is, for its library; otherwise null.
    [[nodiscard]] const Movie* movie() const { return ownMovie ? &*ownMovie : nullptr; }

protected:
    /// The part of a derived class's construction that needs its children or `shared_from_this`.
    virtual void onCreated() {}

    [[nodiscard]] ClipPtr self();

private:
    friend class Playback;

    bool jump(std::string_view label, bool play);
    void jump(int target, bool play);
    void enter(int target);
    void advance();
    void placeChildren();
    DisplayObjectPtr place(const Placement& placement);
    void findMasks();
    void runFrame();
    void syncTracks();

    struct Track;

    SymbolPtr symbol;
    const ClipSymbol* timeline;
    int frame = 1;
    int placedFrame = 0;   // the frame that the children stand for
    unsigned entries = 0;  // counts frames entered, so that a script queued for a frame since left is dropped
    bool playing = true;
    std::map<int, std::function<void()>> scripts;
    std::vector<Track> tracks;
    std::optional<Movie> ownMovie;
    std::vector<std::shared_ptr<platform::Sound>> readySounds;
};

/// A new instance of a symbol; of its own class, for a clip that names one which the stage knows.
DisplayObjectPtr instantiate(const SymbolPtr& symbol);

/// A new instance of a clip of the movie's library; null, and logged, when there is none of that name.
ClipPtr instantiate(const Movie& movie, std::string_view name);

}  // namespace stage
