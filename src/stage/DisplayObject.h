// Anything that can stand on the display list. Always made with std::make_shared.
#pragma once

#include "platform/Signal.h"
#include "stage/Event.h"
#include "stage/Matrix.h"

#include <limits>
#include <map>
#include <memory>
#include <string>

namespace stage {

class Art;
class Bitmap;
class Container;
class Shape;
class TextField;
struct Placement;

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

/// One call for each kind of display object.
class Visitor {
public:
    virtual ~Visitor() = default;
    virtual void visit(const Container& container) = 0;
    virtual void visit(const Art& art) = 0;
    virtual void visit(const Shape& shape) = 0;
    virtual void visit(const Bitmap& bitmap) = 0;
    virtual void visit(const TextField& field) = 0;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    virtual void accept(Visitor& visitor) const = 0;

    /// Never given to another object of the process.
    [[nodiscard]] std::uint64_t id() const { return identity; }
    [[nodiscard]] const std::string& name() const { return instanceName; }
    void setName(std::string name) { instanceName = std::move(name); }

    [[nodiscard]] Container* parent() const { return holder; }
    [[nodiscard]] bool onStage() const;
    void removeFromParent();

    // Setting any of these takes the object out of its timeline's hands. A value that is not finite is ignored.
    [[nodiscard]] double x() const { return pose.x; }
    [[nodiscard]] double y() const { return pose.y; }
    [[nodiscard]] double scaleX() const { return pose.scaleX; }
    [[nodiscard]] double scaleY() const { return pose.scaleY; }
    [[nodiscard]] double rotation() const { return pose.rotation; }
    [[nodiscard]] double alpha() const { return pose.alpha; }
    void setX(double x) { set(&Pose::x, x); }
    void setY(double y) { set(&Pose::y, y); }
    void setScaleX(double scale) { set(&Pose::scaleX, scale); }
    void setScaleY(double scale) { set(&Pose::scaleY, scale); }
    void setRotation(double degrees) { set(&Pose::rotation, degrees); }
    void setAlpha(double alpha) { set(&Pose::alpha, alpha); }
    void setPosition(double x, double y);
    void setScale(double scale);
    void scaleBy(double factor);

    /// The size of its bounds in its parent. Setting one sets the scale of that axis.
    [[nodiscard]] double width() const { return boundsUnder(matrix()).width; }
    [[nodiscard]] double height() const { return boundsUnder(matrix()).height; }
    void setWidth(double width);
    void setHeight(double height);

    [[nodiscard]] bool visible() const { return isVisible; }
    void setVisible(bool visible) { isVisible = visible; }

    /// Only what lies within the mask's shape shows and takes presses. An object in use as a mask is not painted.
    [[nodiscard]] const DisplayObjectPtr& mask() const { return maskObject; }
    void setMask(DisplayObjectPtr mask);
    [[nodiscard]] bool isMask() const { return maskUsers > 0; }

    [[nodiscard]] bool takesInput() const { return inputOn; }
    void setTakesInput(bool on) { inputOn = on; }

    [[nodiscard]] Matrix matrix() const { return pose.matrix(); }
    /// From its own coordinates to those of the stage, or of whatever holds its topmost ancestor.
    [[nodiscard]] Matrix globalMatrix() const;
    [[nodiscard]] Point localToGlobal(Point point) const { return globalMatrix().map(point); }
    [[nodiscard]] Point globalToLocal(Point point) const;

    /// The box around everything it holds, seen or not, in the coordinates of `space`.
    [[nodiscard]] Rect bounds(const DisplayObject& space) const;
    [[nodiscard]] virtual Rect boundsUnder(const Matrix& matrix) const { return matrix.map(localBounds()); }
    [[nodiscard]] virtual Rect localBounds() const = 0;

    /// Whether its filled shape covers a point of its own coordinates.
    [[nodiscard]] virtual bool covers(Point local) const { return localBounds().contains(local); }

    /// Takes a function of the Event, or an object and one of its methods (see Signal::connect).
    template <typename... Listener>
    platform::Handle listen(std::string_view type, Listener&&... listener)
    {
        return listeners[std::string(type)].connect(std::forward<Listener>(listener)...);
    }

    /// The way up is fixed, and kept alive, before the first listener is called.
    void dispatch(Event& event);

private:
    friend class Container;
    friend class MovieClip;

    static constexpr int aboveAllLayers = std::numeric_limits<int>::max();

    void set(double Pose::*property, double value);

    std::uint64_t identity;
    std::string instanceName;
    Container* holder = nullptr;
    Pose pose;
    DisplayObjectPtr maskObject;
    int maskUsers = 0;
    bool isVisible = true;
    bool inputOn = true;
    std::map<std::string, platform::Signal<Event&>, std::less<>> listeners;

    // Its tie to the timeline of its parent. What code adds stands above all layers.
    const Placement* placement = nullptr;
    int layer = aboveAllLayers;
    bool posedByCode = false;
};

}  // namespace stage
