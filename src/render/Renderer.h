// The stage's graphics on Qt: decodes art, lays out text, and paints display lists where they have changed.
#pragma once

#include "stage/Graphics.h"

#include <cstddef>
#include <functional>
#include <memory>

class QPainter;
class QRegion;

namespace stage {
class Stage;
}

namespace render {

/// Needs a QGuiApplication.
class Renderer final : public stage::Graphics {
public:
    /// `letGo` is called once it has let go of its rasters, before a picture of the whole screen is made, and may give
    /// their memory back to the system.
    explicit Renderer(std::function<void()> letGo = {});
    ~Renderer() override;

    platform::Result<std::shared_ptr<const stage::Picture>> decodePicture(const std::string& bytes) override;
    stage::Rect measure(const stage::TextBlock& text) override;
    std::optional<std::string> linkAt(const stage::TextBlock& text, stage::Point point) override;
    std::string plainText(const std::string& html) override;
    void draw(const stage::DisplayObject& object, platform::Image& image) override;
    void forgetKeptPixels() override;

    /// Notes how the stage looks now, with `view` mapping it to the screen's pixels, and returns the part of the screen
    /// that differs from the last call: none when nothing changed. What lies wholly below a large opaque picture or
    /// fill, such as a still picture of the screen, is left out.
    QRegion update(const stage::Stage& stage, const stage::Matrix& view = {});

    /// Paints that part of what the last `update` saw, opaquely and within the stage's rectangle. One unit of the
    /// painter must come to one pixel of its device.
    void paint(QPainter& painter, const QRegion& region);

    /// What it keeps only to paint faster, in bytes.
    [[nodiscard]] std::ptrdiff_t keptBytes() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace render
