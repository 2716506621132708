// Turns fingers, or a mouse with a finger's manners, into the events of one pointer. The host calls it inside
// EventLoop::dispatch.
#pragma once

#include "stage/DisplayObject.h"

#include <optional>

namespace stage {

class Stage;

/// The newest finger takes the pointer over, so that a resting palm blocks nothing.
class Pointer {
public:
    explicit Pointer(Stage& stage);

    void down(Point point, int finger = 0);
    void move(Point point, int finger = 0);
    void up(Point point, int finger = 0);

    /// The system has taken the touch away: the pointer leaves its target and is released over nothing.
    void cancel();

    /// Where it was last, in stage coordinates.
    [[nodiscard]] Point position() const { return where; }

    void startDrag(const DisplayObjectPtr& object, const Rect& limits);
    void stopDrag() { drag.reset(); }

private:
    struct Drag {
        std::weak_ptr<DisplayObject> object;
        Rect limits;
        Point grip;  // from the pointer to the object's position, in its parent's coordinates
    };

    void moveOnto(const DisplayObjectPtr& target);
    void followDrag();
    void click(const DisplayObjectPtr& target);
    void send(std::string_view type, const DisplayObjectPtr& target, std::string text = {}) const;

    Stage& stage;
    Point where;
    std::optional<int> activeFinger;
    std::weak_ptr<DisplayObject> over;
    std::weak_ptr<DisplayObject> pressed;
    std::optional<Drag> drag;
};

}  // namespace stage
