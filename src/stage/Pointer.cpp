/*
 * Follows one finger at a time and turns it into events for the object under it. `over` is the
 * object last entered and `pressed` the one the finger came down on; both are weak, so the pointer
 * keeps no object alive. down, move and up hit-test the point, let moveOnto send leave and enter,
 * and then send their own event.
 */
#include "stage/Pointer.h"

#include "stage/Stage.h"
#include "stage/TextField.h"

#include <utility>

namespace stage {

Pointer::Pointer(Stage& stage)
    : stage(stage)
{
}

void Pointer::down(Point point, int finger)
{
    // Done before `where` changes, so that the leave event carries the old position. It also makes
    // a second finger on the same object leave and enter it anew.
    moveOnto(nullptr);
    activeFinger = finger;
    where = point;
    const auto target = stage.targetAt(point);
    pressed = target;

    const auto field = std::dynamic_pointer_cast<TextField>(target);
    // A press anywhere but on an editable field takes the focus away.
    stage.setFocus(field && field->isEditable() ? target : nullptr);
    moveOnto(target);
    send(events::touchBegin, target);
    send(events::press, target);
    stage.paintWanted.notify();
}

void Pointer::move(Point point, int finger)
{
    // With no finger down this never matches, so movement without a press is ignored.
    if (activeFinger != finger)
        return;
    where = point;
    // The object moves before the hit test, which then sees it in its new place.
    followDrag();
    const auto target = stage.targetAt(point);
    moveOnto(target);
    send(events::move, target);
    stage.paintWanted.notify();
}

void Pointer::up(Point point, int finger)
{
    if (activeFinger != finger)
        return;
    activeFinger.reset();
    where = point;
    const auto target = stage.targetAt(point);
    moveOnto(target);
    send(events::release, target);
    // A click needs the release on the object that was pressed. If both are null, click sends
    // nothing.
    if (target == pressed.lock())
        click(target);
    moveOnto(nullptr);
    stage.paintWanted.notify();
}

void Pointer::cancel()
{
    // The release goes to the stage itself and no click follows.
    if (!std::exchange(activeFinger, std::nullopt))
        return;
    moveOnto(nullptr);
    send(events::release, stage.shared_from_this());
    stage.paintWanted.notify();
}

void Pointer::startDrag(const DisplayObjectPtr& object, const Rect& limits)
{
    if (!object || !object->parent())
        return;
    // With the object at x 100 and the pointer at 130 the grip is -30, so a pointer at 150 puts
    // the object at 120.
    const Point held = object->parent()->globalToLocal(where);
    drag = Drag{object, limits, {object->x() - held.x, object->y() - held.y}};
}

void Pointer::followDrag()
{
    const auto object = drag ? drag->object.lock() : nullptr;
    if (!object || !object->parent())
        return;
    // std::clamp needs the lower bound first, which limits of negative size would not give.
    const auto within = [](double value, double one, double other) {
        return std::clamp(value, std::min(one, other), std::max(one, other));
    };
    const Point held = object->parent()->globalToLocal(where);
    object->setPosition(within(held.x + drag->grip.x, drag->limits.x, drag->limits.right()),
                        within(held.y + drag->grip.y, drag->limits.y, drag->limits.bottom()));
}

void Pointer::moveOnto(const DisplayObjectPtr& target)
{
    // `over` is already the new target when handlers run. A previous object that no longer exists
    // gets no leave.
    const auto previous = std::exchange(over, target).lock();
    if (previous == target)
        return;
    send(events::leave, previous);
    send(events::enter, target);
}

void Pointer::click(const DisplayObjectPtr& target)
{
    send(events::click, target);
    if (const auto field = std::dynamic_pointer_cast<TextField>(target)) {
        if (const auto link = field->linkAt(field->globalToLocal(where)))
            send(events::link, target, *link);
    }
}

void Pointer::send(std::string_view type, const DisplayObjectPtr& target, std::string text) const
{
    if (!target)
        return;
    Event event(type, true);
    event.position = where;
    event.text = std::move(text);
    target->dispatch(event);
}

}  // namespace stage
