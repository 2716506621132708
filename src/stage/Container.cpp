/*
 * Keeps a list of children in painting order, sorted by ascending layer, and finds, moves and
 * measures them. The list shares ownership of the children, while each child's holder is a plain
 * pointer back, so changes to the list have to keep holder and layer in step. addChild and
 * removeChild call Playback::syncTracksWithin last, once the new state is in place.
 */
#include "stage/Container.h"

#include "stage/MovieClip.h"
#include "stage/Playback.h"
#include "stage/TextField.h"

#include <algorithm>

namespace stage {

Container::~Container()
{
    // Children may be held elsewhere and outlive the container, so their back pointers are
    // cleared.
    for (const auto& child : childList)
        child->holder = nullptr;
}

DisplayObjectPtr Container::childAt(int index) const
{
    return index >= 0 && index < numChildren() ? childList[index] : nullptr;
}

DisplayObjectPtr Container::child(std::string_view name) const
{
    const auto named = [name](const auto& child) { return child->name() == name; };
    const auto found = std::find_if(childList.begin(), childList.end(), named);
    return found == childList.end() ? nullptr : *found;
}

ClipPtr Container::clip(std::string_view name) const
{
    return std::dynamic_pointer_cast<MovieClip>(child(name));
}

std::shared_ptr<TextField> Container::textField(std::string_view name) const
{
    return std::dynamic_pointer_cast<TextField>(child(name));
}

ClipPtr Container::clipAt(std::initializer_list<std::string_view> path) const
{
    ClipPtr found;
    for (const auto name : path) {
        // The first name is looked up here, each later one in the clip just found; an empty path
        // gives null.
        found = (found ? *found : *this).clip(name);
        if (!found)
            break;
    }
    return found;
}

void Container::addChild(const DisplayObjectPtr& child)
{
    // Refuses null, the container itself and its ancestors, since a cycle would make walks up the
    // parents endless.
    for (const DisplayObject* above = this; above; above = above->holder) {
        if (!child || above == child.get())
            return;
    }
    const auto added = child->shared_from_this();  // `child` may be a reference into the list that it leaves
    if (added->holder)
        std::erase(added->holder->childList, added);
    // The old holder is still set here: a child that merely goes to the top of the same container
    // keeps its tie to the timeline.
    if (added->holder != this)
        added->placement = nullptr;
    addToLayer(added, aboveAllLayers);
    Playback::syncTracksWithin(*added);
}

void Container::addToLayer(const DisplayObjectPtr& child, int layer)
{
    const auto isAbove = [layer](const auto& other) { return other->layer > layer; };
    // With layers 1, 3, 5, a new child of layer 3 goes just before 5.
    childList.insert(std::find_if(childList.begin(), childList.end(), isAbove), child);
    child->holder = this;
    child->layer = layer;
}

void Container::removeChild(const DisplayObjectPtr& child)
{
    if (!child || child->holder != this)
        return;
    const auto removed = child->shared_from_this();
    std::erase(childList, removed);
    removed->holder = nullptr;
    removed->placement = nullptr;
    Playback::syncTracksWithin(*removed);
}

void Container::removeAllChildren()
{
    while (!childList.empty())
        removeChild(childList.back());
}

void Container::setChildIndex(const DisplayObjectPtr& child, int index)
{
    if (!child || child->holder != this)
        return;
    const auto moved = child->shared_from_this();
    // The index counts the list without the moved child, which takes the layer of the one it lands
    // below: with layers 1, 2, 3, moving the first to index 1 gives 2, 3, 3.
    std::erase(childList, moved);
    const auto place = childList.begin() + std::clamp(index, 0, numChildren());
    moved->layer = place == childList.end() ? aboveAllLayers : (*place)->layer;
    childList.insert(place, moved);
}

void Container::swapChildren(const DisplayObjectPtr& first, const DisplayObjectPtr& second)
{
    const auto one = std::find(childList.begin(), childList.end(), first);
    const auto other = std::find(childList.begin(), childList.end(), second);
    if (one == childList.end() || other == childList.end())
        return;
    // The layers stay with the places, so the list remains sorted.
    std::swap(first->layer, second->layer);
    std::iter_swap(one, other);
}

void Container::setAllInput(bool on)
{
    setTakesInput(on);
    setChildrenTakeInput(on);
}

Rect Container::boundsUnder(const Matrix& matrix) const
{
    Rect all;
    for (const auto& child : childList)
        all = all.united(child->boundsUnder(matrix * child->matrix()));
    // A container without extent still has a place, its origin.
    return all.empty() ? Rect{matrix.tx, matrix.ty, 0, 0} : all;
}

bool Container::covers(Point local) const
{
    return std::any_of(childList.begin(), childList.end(), [local](const auto& child) {
        const auto inwards = child->matrix().inverse();
        return inwards && child->covers(inwards->map(local));
    });
}

}  // namespace stage
