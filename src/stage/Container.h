// A display object that holds others, the first at the bottom.
#pragma once

#include "stage/DisplayObject.h"

#include <string_view>
#include <vector>

namespace stage {

class MovieClip;
using ClipPtr = std::shared_ptr<MovieClip>;

/// Asking for a child that is not there gives null, and removing one does nothing.
class Container : public DisplayObject {
public:
    ~Container() override;

    void accept(Visitor& visitor) const override { visitor.visit(*this); }

    [[nodiscard]] const std::vector<DisplayObjectPtr>& children() const { return childList; }
    [[nodiscard]] int numChildren() const { return static_cast<int>(childList.size()); }
    [[nodiscard]] DisplayObjectPtr childAt(int index) const;

    /// The first direct child of that instance name, if it is of that kind.
    [[nodiscard]] DisplayObjectPtr child(std::string_view name) const;
    [[nodiscard]] ClipPtr clip(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<TextField> textField(std::string_view name) const;

    /// Follows instance names from clip to clip; null as soon as one is missing.
    [[nodiscard]] ClipPtr clipAt(std::initializer_list<std::string_view> path) const;

    /// Puts it on top, taking it from wherever it was.
    void addChild(const DisplayObjectPtr& child);
    void removeChild(const DisplayObjectPtr& child);
    void removeAllChildren();
    void setChildIndex(const DisplayObjectPtr& child, int index);
    void swapChildren(const DisplayObjectPtr& first, const DisplayObjectPtr& second);

    /// While off, a press on any descendant counts as a press on this container's own art.
    [[nodiscard]] bool childrenTakeInput() const { return childInputOn; }
    void setChildrenTakeInput(bool on) { childInputOn = on; }

    /// Sets both switches.
    void setAllInput(bool on);

    [[nodiscard]] Rect localBounds() const override { return boundsUnder({}); }
    [[nodiscard]] Rect boundsUnder(const Matrix& matrix) const override;
    [[nodiscard]] bool covers(Point local) const override;

protected:
    /// Puts a child of the timeline above the others of its layer.
    void addToLayer(const DisplayObjectPtr& child, int layer);

private:
    std::vector<DisplayObjectPtr> childList;
    bool childInputOn = true;
};

}  // namespace stage
