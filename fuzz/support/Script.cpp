#include "support/Script.h"

#include "platform/Json.h"
#include "platform/Text.h"
#include "support/Rig.h"

namespace fuzz {

namespace {

using platform::Json;

constexpr int rootFrames = 6;
constexpr int childFrames = 2;

void labelFreeFrames(Json& clip, Script& script)
{
    Json& labels = clip["labels"];
    for (int frame = 1; frame <= std::min(clip["frames"].get<int>(), rootFrames); ++frame) {
        const auto isHere = [frame](const Json& label) { return label["frame"] == frame; };
        if (std::any_of(labels.begin(), labels.end(), isHere))
            continue;
        if (const auto& name = script.line(); !name.empty())
            labels.push_back({{"frame", frame}, {"name", name}});
    }
    if (labels.is_null())
        clip.erase("labels");
}

}  // namespace

Script::Script(const std::string& input)
    : lines(platform::split(input, "\n"))
{
}

const std::string& Script::line()
{
    return lines[position++ % lines.size()];
}

std::string Script::movie(const std::vector<std::string>& childNames)
{
    Json root{{"type", "clip"}, {"frames", rootFrames}};
    labelFreeFrames(root, *this);
    Json child = Json::parse(R"({"type": "clip", "layers": [[{"symbol": "box"}]]})");
    child["frames"] = childFrames;
    labelFreeFrames(child, *this);

    // Side by side, and the later ones leave the timeline early.
    int place = 0;
    for (const auto& name : childNames) {
        const Json keys = Json::array({{{"frame", 1}, {"x", place * 160}}});
        root["layers"].push_back(
            Json::array({{{"symbol", "child"}, {"name", name}, {"to", rootFrames - 2 * place}, {"keys", keys}}}));
        ++place;
    }
    const Json box{{"type", "rect"}, {"box", {0, 0, 160, 480}}};
    return platform::jsonText(
        {{"format", 1}, {"root", "root"}, {"symbols", {{"root", root}, {"child", child}, {"box", box}}}});
}

std::string Script::relabelled(const std::string& builtPath)
{
    Json movie = Json::parse(builtFile(builtPath));
    labelFreeFrames(movie["symbols"][movie["root"].get<std::string>()], *this);
    return platform::jsonText(movie);
}

}  // namespace fuzz
