/*
 * Implements what display objects share: pose, mask, coordinate changes and event delivery. The
 * pose setters all end in one private set, which also marks the object as posed by code.
 * Coordinate work climbs the holder pointers and multiplies matrices on the way, and dispatch
 * climbs the same pointers to collect the objects whose listeners it calls.
 */
#include "stage/DisplayObject.h"

#include "stage/Stage.h"

#include <cmath>

namespace stage {

namespace {

std::uint64_t objectsMade = 0;

}  // namespace

DisplayObject::DisplayObject()
    : identity(++objectsMade)
{
}

DisplayObject::~DisplayObject()
{
    // Lowers the mask's user count, so that it can be painted again once nobody else uses it.
    setMask(nullptr);
}

bool DisplayObject::onStage() const
{
    return holder ? holder->onStage() : dynamic_cast<const Stage*>(this) != nullptr;
}

void DisplayObject::removeFromParent()
{
    if (holder)
        holder->removeChild(shared_from_this());
}

void DisplayObject::set(double Pose::*property, double value)
{
    if (!std::isfinite(value))
        return;
    pose.*property = value;
    posedByCode = true;
}

void DisplayObject::setPosition(double x, double y)
{
    setX(x);
    setY(y);
}

void DisplayObject::setScale(double scale)
{
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::scaleBy(double factor)
{
    setScaleX(scaleX() * factor);
    setScaleY(scaleY() * factor);
}

void DisplayObject::setWidth(double width)
{
    // Art 50 wide that is set to 100 gets scale 2. If the bounds have no width, the quotient is
    // not finite and set ignores it.
    setScaleX(width / localBounds().width);
}

void DisplayObject::setHeight(double height)
{
    setScaleY(height / localBounds().height);
}

void DisplayObject::setMask(DisplayObjectPtr mask)
{
    if (maskObject)
        --maskObject->maskUsers;
    maskObject = std::move(mask);
    if (maskObject)
        ++maskObject->maskUsers;
}

Matrix DisplayObject::globalMatrix() const
{
    return holder ? holder->globalMatrix() * matrix() : matrix();
}

Point DisplayObject::globalToLocal(Point point) const
{
    // A matrix without an inverse leaves the point as it is.
    return globalMatrix().inverse().value_or(Matrix()).map(point);
}

Rect DisplayObject::bounds(const DisplayObject& space) const
{
    // Going up to an ancestor needs no inverse, which keeps whole numbers whole.
    Matrix upwards;
    for (const DisplayObject* step = this; step; step = step->holder) {
        if (step == &space)
            return boundsUnder(upwards);
        upwards = step->matrix() * upwards;
    }
    // The space is no ancestor, so upwards now leads past the topmost object, and the inverse
    // leads back down.
    return boundsUnder(space.globalMatrix().inverse().value_or(Matrix()) * upwards);
}

void DisplayObject::dispatch(Event& event)
{
    event.target = shared_from_this();
    std::vector way{event.target};
    for (Container* above = holder; above && event.bubbles; above = above->holder)
        way.push_back(above->shared_from_this());

    for (const auto& object : way) {
        if (const auto found = object->listeners.find(event.type); found != object->listeners.end())
            found->second.notifyWhile([&event] { return !event.stoppedAtOnce; }, event);
        if (event.stopped)
            break;
    }
}

}  // namespace stage
