/*
 * Walks the display list from the topmost child down to find the object that takes a press. Most
 * drawn leaves just report a touch, and an enclosing container that takes input answers for them;
 * editable fields and links can answer themselves. Each level maps the point into its child's
 * coordinates, while masks are tested with the stage point, because they may stand elsewhere in
 * the tree.
 */
#include "stage/HitTest.h"

#include "stage/TextField.h"

namespace stage {

namespace {

struct Hit {
    bool touched = false;  // something drawn lies under the point, whether or not it takes the press
    DisplayObject* target = nullptr;
};

bool isMaskedOut(const DisplayObject& object, Point global)
{
    if (!object.mask())
        return false;
    const auto inwards = object.mask()->globalMatrix().inverse();
    return !inwards || !object.mask()->covers(inwards->map(global));
}

bool answersItself(const DisplayObject& leaf, Point local)
{
    const auto* field = dynamic_cast<const TextField*>(&leaf);
    return field && field->takesInput() && (field->isEditable() || field->linkAt(local));
}

Hit hitWithin(Container& container, Point local, Point global)
{
    Hit own{true, container.takesInput() ? &container : nullptr};
    bool touched = false;
    for (auto step = container.children().rbegin(); step != container.children().rend(); ++step) {
        DisplayObject& child = **step;
        const auto inwards = child.matrix().inverse();
        if (!child.visible() || child.isMask() || !inwards || isMaskedOut(child, global))
            continue;

        const Point inside = inwards->map(local);
        if (auto* nested = dynamic_cast<Container*>(&child)) {
            const Hit hit = hitWithin(*nested, inside, global);
            if (hit.target)
                return container.childrenTakeInput() ? hit : own;
            // A touch without a target does not end the search, as a child further down may still
            // take the press.
            touched = touched || hit.touched;
        } else if (child.covers(inside)) {
            if (container.childrenTakeInput() && answersItself(child, inside))
                return {true, &child};
            if (own.target)
                return own;
            touched = true;
        }
    }
    // Reports the touch even with a null target, so that the parent can take the press.
    return touched ? own : Hit();
}

}  // namespace

DisplayObject* findTarget(Container& top, Point point)
{
    return hitWithin(top, point, point).target;
}

}  // namespace stage
