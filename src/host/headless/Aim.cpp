/*
 * Walks the display tree to find named objects, to choose a point at which simulated input reaches
 * one, and to print the tree as text. Bounds and points are in stage coordinates. A point is
 * accepted only if the stage's own hit test there answers with the object or something inside it,
 * so whatever covers the object is taken into account.
 */
#include "host/headless/Aim.h"

#include "stage/TextField.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace host {

using stage::DisplayObject;

namespace {

// Goes through the children from last to first and enters a container before listing it, because
// its children lie over it. A hidden container is skipped with everything in it.
void collectNamed(const stage::Stage& stage, const stage::Container& container,
                  std::vector<stage::DisplayObjectPtr>& found)
{
    for (auto child = container.children().rbegin(); child != container.children().rend(); ++child) {
        if (!(*child)->visible())
            continue;
        if (const auto* nested = dynamic_cast<const stage::Container*>(child->get()))
            collectNamed(stage, *nested, found);
        // Comes after the descent, so that named objects inside an unnamed container are still
        // found.
        if ((*child)->name().empty())
            continue;
        // Both sizes are tested because an object beyond the edge gives a negative one: on a stage
        // 540 wide, a box from 600 to 650 gives 540 - 600 = -60.
        if (const auto box = partOnScreen(stage, **child); box.width > 0 && box.height > 0)
            found.push_back(*child);
    }
}

// Climbs the parents until it meets the ancestor or runs out. A press usually hits a child of the
// object aimed at, and that counts too.
bool isWithin(const DisplayObject* object, const DisplayObject& ancestor)
{
    return object && (object == &ancestor || isWithin(object->parent(), ancestor));
}

void describe(std::ostream& out, const stage::Stage& stage, const DisplayObject& object, int depth)
{
    const auto* clip = dynamic_cast<const stage::MovieClip*>(&object);
    const auto* field = dynamic_cast<const stage::TextField*>(&object);
    const stage::Rect box = object.bounds(stage);
    // The width applies to the empty string alone, which is how the indent of two spaces a level
    // is made.
    out << std::setw(2 * depth) << "" << (object.name().empty() ? "-" : object.name());
    if (clip)
        out << " frame " << clip->currentFrame() << '/' << clip->totalFrames() << (clip->isPlaying() ? "" : " stopped");
    if (clip && clip->currentLabel())
        out << " label " << std::quoted(*clip->currentLabel());
    if (field)
        out << " text " << std::quoted(field->text());
    out << " [" << box.x << ' ' << box.y << ' ' << box.width << ' ' << box.height << ']'
        << (object.visible() ? "" : " hidden") << (object.takesInput() ? "" : " no-input") << '\n';
    if (const auto* container = dynamic_cast<const stage::Container*>(&object)) {
        for (const auto& child : container->children())
            describe(out, stage, *child, depth + 1);
    }
}

}  // namespace

std::vector<stage::DisplayObjectPtr> namedObjects(const stage::Stage& stage)
{
    std::vector<stage::DisplayObjectPtr> found;
    collectNamed(stage, stage, found);
    return found;
}

stage::Rect partOnScreen(const stage::Stage& stage, const DisplayObject& object)
{
    const stage::Rect box = object.bounds(stage);
    const double left = std::max(box.x, 0.0);
    const double top = std::max(box.y, 0.0);
    return {left, top, std::min<double>(box.right(), stage.stageWidth()) - left,
            std::min<double>(box.bottom(), stage.stageHeight()) - top};
}

// Tries a grid of 9 by 9 points in square rings, from the middle outwards. In a box 90 wide the
// columns are 10 apart, and the outermost lie 40 from the middle, 5 inside the edge.
std::optional<stage::Point> pointOn(stage::Stage& stage, const DisplayObject& object)
{
    constexpr int rings = 4;
    const stage::Rect box = partOnScreen(stage, object);
    const stage::Point step{box.width / (2 * rings + 1), box.height / (2 * rings + 1)};
    for (int ring = 0; ring <= rings; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // The top and bottom rows of a ring are tried in full, the rows between only at their
            // two ends. Ring 0 has the single row 0, which counts as a full one, so the step is
            // never 0.
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                const stage::Point point{box.center().x + column * step.x, box.center().y + row * step.y};
                if (isWithin(stage.targetAt(point).get(), object))
                    return point;
            }
        }
    }
    return std::nullopt;
}

stage::Point aimAt(stage::Stage& stage, const DisplayObject& object)
{
    return pointOn(stage, object).value_or(partOnScreen(stage, object).center());
}

std::string describeTree(const stage::Stage& stage)
{
    std::ostringstream out;
    out << std::fixed << std::setprecision(0);
    for (const auto& child : stage.children())
        describe(out, stage, *child, 0);
    return out.str();
}

}  // namespace host
