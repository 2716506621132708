#include "stage/reading/MovieReader.h"

#include "stage/reading/Members.h"

#include <algorithm>

namespace stage::reading {

namespace {

constexpr int formatVersion = 1;
constexpr int mostFrames = 20'000;
constexpr int deepestNesting = 32;
constexpr int mostInstances = 20'000;
constexpr std::size_t mostOtherMovies = 16;
constexpr double highestFrameRate = 120;

/// Given by how much the number of instances changes on each frame, the most there are at once.
std::int64_t peakOf(const std::map<int, std::int64_t>& changes)
{
    std::int64_t count = 0;
    std::int64_t peak = 0;
    for (const auto& change : changes)
        peak = std::max(peak, count += change.second);
    return peak;
}

}  // namespace

MovieReader::MovieReader(platform::Files& files, Graphics& graphics, Source source)
    : files(files)
    , graphics(graphics)
    , source(source)
{
}

platform::File MovieReader::locate(const std::string& path)
{
    const bool stored = source == Source::storageFirst && files.exists(platform::storageFile(path));
    storageUsed = storageUsed || stored;
    return stored ? platform::storageFile(path) : platform::packageFile(path);
}

platform::Result<Movie> MovieReader::read(const platform::File& file)
{
    try {
        Document& document = open(file);
        const Node top = document.top();
        Movie movie;
        movie.frameRate = top.numberOr("frameRate", movie.frameRate, 1, highestFrameRate);
        movie.root = resolve(document, top["root"], 1).symbol;
        if (!std::holds_alternative<ClipSymbol>(movie.root->content))
            top["root"].fail("must be a clip");
        for (const auto& name : top["symbols"].memberNames())
            movie.library[name] = build(document, name, 1).symbol;
        movie.sounds = sounds;
        return movie;
    } catch (const MovieError& error) {
        return platform::Failure{error.what()};
    }
}

MovieReader::Document& MovieReader::open(const platform::File& file)
{
    if (const auto known = documents.find(file.path); known != documents.end())
        return known->second;
    auto json = platform::parseJson(bytesOf(file));
    if (!json)
        throw MovieError(file.path + ": " + json.error());
    Document& document = documents[file.path] = {std::move(*json), file.path};

    const Node top = document.top();
    top.allowOnly({"format", "root", "symbols", "frameRate"});
    if (top["format"].number() != formatVersion)
        top["format"].fail("unknown version");
    if (documents.size() > mostOtherMovies + 1)
        top.fail("one movie too many");
    return document;
}

std::string MovieReader::bytesOf(const platform::File& file)
{
    // The JSON reader refuses a file larger than it takes.
    auto bytes = files.read(file);
    if (!bytes)
        throw MovieError(file.path + ": " + bytes.error());
    return std::move(*bytes);
}

platform::File MovieReader::assetNamedBy(const Node& node, const std::string& path)
{
    if (!platform::isAssetPath(path))
        node.fail("the path leaves the asset tree");
    return locate(path);
}

MovieReader::Built MovieReader::resolve(Document& document, const Node& reference, int depth)
{
    const std::string& text = reference.text();
    const auto mark = text.find('#');
    if (depth > deepestNesting)
        reference.fail("nested too deeply");
    Document& owner = mark == std::string::npos
                          ? document
                          : open(assetNamedBy(reference, text.substr(0, mark).append(movieExtension)));
    const std::string name = mark == std::string::npos ? text : text.substr(mark + 1);
    if (!owner.top()["symbols"].find(name))
        reference.fail("no symbol \"" + text + '"');
    return build(owner, name, depth);
}

MovieReader::Built MovieReader::build(Document& document, const std::string& name, int depth)
{
    const Node node = document.top()["symbols"][name];
    const auto [entry, isNew] = document.built.try_emplace(name);
    Built& built = entry->second;
    if (!isNew && !built.symbol)
        node.fail("contains itself");
    if (!isNew)
        return built;

    enum Type { art, rect, text, clip };
    const auto share = [](auto content) { return Built{std::make_shared<const Symbol>(Symbol{std::move(content)})}; };
    switch (node["type"].oneOf({"art", "rect", "text", "clip"})) {
    case art:
        return built = share(readArt(node));
    case rect:
        return built = share(readRect(node));
    case text:
        return built = share(readText(node));
    default:
        return built = readClip(document, node, depth);
    }
}

MovieReader::Built MovieReader::readClip(Document& document, const Node& node, int depth)
{
    node.allowOnly({"type", "frames", "class", "layers", "labels", "actions", "sounds"});
    ClipSymbol clip{.frames = node["frames"].integer(1, mostFrames), .className = node.textOr("class")};
    clip.labels = readLabels(node, clip.frames);
    for (const auto& action : node.itemsOf("actions"))
        clip.actions.push_back(readAction(action, clip));
    for (const auto& cue : node.itemsOf("sounds"))
        clip.sounds.push_back(readCue(cue, clip.frames));

    int deepestChild = 0;
    int layer = 0;
    std::map<int, std::int64_t> instanceChanges;
    for (const auto& placements : node.itemsOf("layers")) {
        for (const auto& item : placements.items()) {
            const Built child = resolve(document, item["symbol"], depth + 1);
            const auto& placement = clip.placements.emplace_back(readPlacement(item, child.symbol, layer, clip.frames));
            deepestChild = std::max(deepestChild, child.depth);
            instanceChanges[placement.firstFrame] += child.instances;
            instanceChanges[placement.lastFrame + 1] -= child.instances;
        }
        ++layer;
    }
    checkMasks(node, clip);
    const auto instances = peakOf(instanceChanges) + 1;
    if (deepestChild >= deepestNesting || instances > mostInstances)
        node.fail(instances > mostInstances ? "too many instances" : "nested too deeply");
    return {std::make_shared<const Symbol>(Symbol{std::move(clip)}), deepestChild + 1, static_cast<int>(instances)};
}

ArtSymbol MovieReader::readArt(const Node& node)
{
    node.allowOnly({"type", "file", "svg", "origin"});
    const auto file = node.find("file");
    const auto picture = graphics.decodePicture(file ? bytesOf(assetNamedBy(*file, file->text())) : node["svg"].text());
    if (!picture)
        node.fail((file ? file->text() + ": " : "") + picture.error());
    const auto origin = node.find("origin");
    return {*picture, origin ? origin->point() : Point()};
}

SoundCue MovieReader::readCue(const Node& node, int frames)
{
    node.allowOnly({"frame", "kind", "file", "frames", "volume"});
    SoundCue cue{.frame = node["frame"].integer(1, frames)};
    cue.lastFrame = cue.frame + node.integerOr("frames", frames, 1, mostFrames) - 1;
    cue.isTrack = node["kind"].oneOf({"effect", "track"}) == 1;
    cue.file = assetNamedBy(node["file"], node["file"].text());
    cue.volume = node.numberOr("volume", 1, 0, 1);
    if (std::find(sounds.begin(), sounds.end(), cue.file) == sounds.end())
        sounds.push_back(cue.file);
    return cue;
}

}  // namespace stage::reading
