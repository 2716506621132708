// What the stage needs to know about art and text, and cannot work out without a graphics library.
#pragma once

#include "platform/Image.h"
#include "platform/Result.h"
#include "stage/Symbol.h"

#include <memory>
#include <optional>
#include <string>

namespace stage {

class DisplayObject;

/// A decoded drawing or picture. It never changes.
class Picture {
public:
    virtual ~Picture() = default;
    [[nodiscard]] virtual Rect bounds() const = 0;
    [[nodiscard]] virtual bool covers(Point point) const = 0;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    /// Takes the bytes of an SVG, PNG or JPEG file. May be called from any thread.
    virtual platform::Result<std::shared_ptr<const Picture>> decodePicture(const std::string& bytes) = 0;

    /// The room that the text itself takes up.
    virtual Rect measure(const TextBlock& text) = 0;
    virtual std::optional<std::string> linkAt(const TextBlock& text, Point point) = 0;
    virtual std::string plainText(const std::string& html) = 0;

    /// Paints the object as it looks now over white, with its own origin at the image's corner.
    virtual void draw(const DisplayObject& object, platform::Image& image) = 0;

    /// Lets go of what it keeps only to paint the screen faster. For when a picture that will hide the whole screen is
    /// about to be made, so that the picture can have that memory: nothing that it hides needs it.
    virtual void forgetKeptPixels() = 0;
};

}  // namespace stage
