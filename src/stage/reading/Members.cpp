#include "stage/reading/Members.h"

#include <algorithm>
#include <map>

namespace stage::reading {

namespace {

constexpr double largestLettering = 1000;  // units

Keyframe readKey(const Node& node, const Keyframe& previous)
{
    node.allowOnly({"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "ease"});
    const Pose& last = previous.pose;
    return {
        .frame = node["frame"].integer(previous.frame + 1, static_cast<int>(Node::largestNumber)),
        .pose = {node.numberOr("x", last.x), node.numberOr("y", last.y), node.numberOr("scaleX", last.scaleX),
                 node.numberOr("scaleY", last.scaleY), node.numberOr("rotation", last.rotation),
                 node.numberOr("alpha", last.alpha, 0, 1)},
        .ease = node.choice<Ease>("ease", {"linear", "in", "out", "inOut", "back", "bounce", "hold"}),
    };
}

}  // namespace

RectSymbol readRect(const Node& node)
{
    node.allowOnly({"type", "box", "color", "radius"});
    return {node["box"].box(), node.colorOr("color", 0), node.numberOr("radius", 0, 0)};
}

TextSymbol readText(const Node& node)
{
    node.allowOnly({"type", "box", "text", "html", "editable", "size", "bold", "color", "align", "valign", "wrap",
                    "shrink", "outlineColor", "outlineWidth"});
    const TextStyle usual;
    const TextStyle style{
        .size = node.numberOr("size", usual.size, 1, largestLettering),
        .bold = node.flagOr("bold", usual.bold),
        .color = node.colorOr("color", usual.color),
        .align = node.choice<Alignment>("align", {"left", "center", "right"}),
        .verticalAlign = node.choice<Alignment>("valign", {"top", "middle", "bottom"}),
        .wrap = node.flagOr("wrap", usual.wrap),
        .shrink = node.flagOr("shrink", usual.shrink),
        .outlineColor = node.colorOr("outlineColor", usual.outlineColor),
        .outlineWidth = node.numberOr("outlineWidth", usual.outlineWidth, 0, largestLettering),
    };
    return {{node["box"].box(), node.textOr("text"), node.flagOr("html", false), style},
            node.flagOr("editable", false)};
}

std::vector<FrameLabel> readLabels(const Node& clipNode, int frames)
{
    std::map<int, std::string> byFrame;
    for (const auto& node : clipNode.itemsOf("labels")) {
        node.allowOnly({"frame", "name"});
        if (!byFrame.emplace(node["frame"].integer(1, frames), node["name"].text()).second)
            node.fail("a second label on one frame");
    }
    std::vector<FrameLabel> labels;
    labels.reserve(byFrame.size());
    for (auto& [frame, name] : byFrame)
        labels.push_back({frame, std::move(name)});
    return labels;
}

FrameAction readAction(const Node& node, const ClipSymbol& clip)
{
    enum Verb { stop, gotoAndPlay, gotoAndStop };
    node.allowOnly({"frame", "do", "to"});
    const int frame = node["frame"].integer(1, clip.frames);
    const int verb = node["do"].oneOf({"stop", "gotoAndPlay", "gotoAndStop"});
    if (verb == stop)
        return {frame};

    const Node target = node["to"];
    if (!target.isText())
        return {frame, target.integer(1, clip.frames), verb == gotoAndPlay};
    for (const auto& label : clip.labels) {
        if (label.name == target.text())
            return {frame, label.frame, verb == gotoAndPlay};
    }
    target.fail("no label \"" + target.text() + '"');
}

Placement readPlacement(const Node& node, SymbolPtr symbol, int layer, int frames)
{
    node.allowOnly({"symbol", "name", "from", "to", "keys", "mask", "input", "childInput"});
    Placement placement{std::move(symbol), node.textOr("name"), node.textOr("mask"), layer};
    placement.firstFrame = node.integerOr("from", 1, 1, frames);
    placement.lastFrame = node.integerOr("to", frames, placement.firstFrame, frames);
    placement.takesInput = node.flagOr("input", true);
    placement.childrenTakeInput = node.flagOr("childInput", true);
    for (const auto& key : node.itemsOf("keys"))
        placement.keys.push_back(readKey(key, placement.keys.empty() ? Keyframe{0} : placement.keys.back()));
    return placement;
}

void checkMasks(const Node& clipNode, const ClipSymbol& clip)
{
    std::map<std::string_view, bool> isMasked;
    for (const auto& placement : clip.placements)
        isMasked[placement.name] |= !placement.maskName.empty();
    for (const auto& placement : clip.placements) {
        const auto mask = isMasked.find(placement.maskName);
        if (!placement.maskName.empty() && (mask == isMasked.end() || mask->second))
            clipNode.fail("the mask \"" + placement.maskName + "\" is not an unmasked sibling");
    }
}

}  // namespace stage::reading
