// What a movie file holds, once read: symbols never change, and any number of instances share one.
#pragma once

#include "platform/Files.h"
#include "stage/Matrix.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace stage {

class Picture;
struct Symbol;
using SymbolPtr = std::shared_ptr<const Symbol>;

/// 0xAARRGGBB, not premultiplied.
using Color = std::uint32_t;

struct ArtSymbol {
    std::shared_ptr<const Picture> picture;
    Point origin;
};

struct RectSymbol {
    Rect box;
    Color color = 0;
    double radius = 0;
};

enum class Alignment { start, middle, end };

struct TextStyle {
    double size = 12;
    bool bold = false;
    Color color = 0xff000000;
    Alignment align = Alignment::start;
    Alignment verticalAlign = Alignment::start;
    bool wrap = false;
    bool shrink = false;
    Color outlineColor = 0;
    double outlineWidth = 0;

    bool operator==(const TextStyle&) const = default;
};

/// All that decides how a text looks.
struct TextBlock {
    Rect box;
    std::string text;
    bool html = false;
    TextStyle style;

    bool operator==(const TextBlock&) const = default;
};

struct TextSymbol {
    TextBlock block;
    bool editable = false;
};

enum class Ease { linear, in, out, inOut, back, bounce, hold };

struct Keyframe {
    int frame = 1;
    Pose pose;
    Ease ease = Ease::linear;  // of the way here from the key before
};

struct Placement {
    SymbolPtr symbol;
    std::string name;
    std::string maskName;
    int layer = 0;
    int firstFrame = 1;
    int lastFrame = 1;
    bool takesInput = true;
    bool childrenTakeInput = true;
    std::vector<Keyframe> keys;

    [[nodiscard]] bool covers(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
    [[nodiscard]] Pose poseAt(int frame) const;
};

struct FrameLabel {
    int frame = 1;
    std::string name;
};

/// Goes to `target`, unless that is 0, and then plays or stops.
struct FrameAction {
    int frame = 1;
    int target = 0;
    bool play = false;
};

struct SoundCue {
    int frame = 1;
    int lastFrame = 1;
    bool isTrack = false;
    platform::File file;
    double volume = 1;
};

struct ClipSymbol {
    int frames = 1;
    std::string className;
    std::vector<Placement> placements;
    std::vector<FrameLabel> labels;  // in frame order
    std::vector<FrameAction> actions;
    std::vector<SoundCue> sounds;
};

struct Symbol {
    std::variant<ArtSymbol, RectSymbol, TextSymbol, ClipSymbol> content;
};

struct Movie {
    SymbolPtr root;  // a clip
    std::map<std::string, SymbolPtr, std::less<>> library;
    std::vector<platform::File> sounds;  // all that its cues name
    double frameRate = 24;               // frames a second
};

}  // namespace stage
