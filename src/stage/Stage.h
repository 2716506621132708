// The top of the display list, with the frame clock, the pointer and the keyboard focus. A process has one at a time.
#pragma once

#include "platform/Signal.h"
#include "stage/MovieClip.h"

#include <functional>
#include <memory>

namespace stage {

class Graphics;
class Playback;
class Pointer;
class ReadAhead;

enum class Quality { medium, high };
enum class Orientation { upright, upsideDown, turnedLeft, turnedRight };
enum class AspectRatio { portrait, landscape };

/// One unit is one pixel, the origin is the top left corner, and nothing is scaled or given a focus rectangle.
class Stage final : public Container {
public:
    /// Becomes the current stage and starts its frame clock.
    Stage(int width, int height, Graphics& graphics);
    ~Stage() override;

    [[nodiscard]] int stageWidth() const { return pixelWidth; }
    [[nodiscard]] int stageHeight() const { return pixelHeight; }
    [[nodiscard]] Graphics& graphics() const { return painter; }

    [[nodiscard]] double frameRate() const;
    void setFrameRate(double framesPerSecond);

    /// While the app is in the background no frames pass and tracks are silent, so picture and sound stay together.
    void setSuspended(bool suspended);

    Quality quality = Quality::high;
    Orientation orientation = Orientation::upright;
    AspectRatio aspectRatio = AspectRatio::portrait;  // what the app asks for; a host that can turn may follow it

    /// Per-frame handlers, and those of the end of a frame. Both run whether or not their owners are on the stage.
    platform::Signal<> enterFrame;
    platform::Signal<> exitFrame;

    /// A per-frame handler that runs once.
    platform::Handle onNextFrame(std::function<void()> action);

    /// Tells the host that the picture may have changed: after a tick that is on time, and after input.
    platform::Signal<> paintWanted;

    /// Clips whose symbol names that class are made by `make`.
    void registerClipClass(const std::string& className, std::function<ClipPtr()> make);
    [[nodiscard]] ClipPtr makeClip(const std::string& className) const;

    [[nodiscard]] Pointer& pointer() const { return *thePointer; }
    [[nodiscard]] Playback& playback() const { return *thePlayback; }
    [[nodiscard]] ReadAhead& readAhead() const { return *theReadAhead; }

    /// The object that a press at this point would reach; the stage itself when nothing takes it.
    [[nodiscard]] DisplayObjectPtr targetAt(Point point);

    /// The object follows the pointer, its position kept within `limits` (in its parent's coordinates).
    void startDrag(const DisplayObjectPtr& object, const Rect& limits);
    void stopDrag();

    [[nodiscard]] DisplayObjectPtr focus() const { return focused.lock(); }
    void setFocus(const DisplayObjectPtr& object);

    /// The editable field that has the focus and can be seen, if any: typing goes there.
    [[nodiscard]] std::shared_ptr<TextField> editedField() const;
    void typeText(std::string_view text);
    void eraseCharacter();

private:
    int pixelWidth;
    int pixelHeight;
    Graphics& painter;
    std::unique_ptr<Playback> thePlayback;
    std::unique_ptr<Pointer> thePointer;
    std::unique_ptr<ReadAhead> theReadAhead;
    std::map<std::string, std::function<ClipPtr()>> clipClasses;
    std::weak_ptr<DisplayObject> focused;
};

Stage& current();

}  // namespace stage
