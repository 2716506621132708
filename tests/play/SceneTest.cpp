#include "play/SceneTest.h"

#include "app/resizeForAndroid.h"
#include "app/restoredAtLaunch.h"
#include "app/timelineclips/clipClasses.h"

namespace support {

using platform::Json;

namespace {

Json rectOf(const stage::Rect& box)
{
    return {{"type", "rect"}, {"box", {box.x, box.y, box.width, box.height}}};
}

Json layerOf(const std::string& symbol, const std::string& name)
{
    return Json::array({{{"symbol", symbol}, {"name", name}}});
}

/// The art at the bottom of every movie bears the name of its layer.
const std::string& nameOf(const stage::ClipPtr& movie)
{
    return movie->children().front()->name();
}

}  // namespace

SceneTest::SceneTest()
{
    app::restoredAtLaunch::restoreAll();
    setup.width = 320;
    setup.height = 480;
}

SceneTest::~SceneTest()
{
    host().perform([this] {
        platform::destroyAndDrop(manager);
        app::restoredAtLaunch::restoreAll();
    });
}

swfDescription SceneTest::layer(const std::string& name, const Script& script)
{
    Json symbols = {{"art", rectOf({0, 0, 320, 480})}};
    Json scene = {{"type", "clip"}, {"frames", script.frames}};
    scene["layers"].push_back(layerOf("art", name));
    scene["labels"].push_back({{"frame", 1}, {"name", "1"}});
    for (const stage::FrameLabel& label : script.labels)
        scene["labels"].push_back({{"frame", label.frame}, {"name", label.name}});
    for (const Child& child : script.children) {
        const std::string symbol = "child" + std::to_string(symbols.size());
        symbols[symbol + "box"] = rectOf(child.box);
        symbols[symbol] = {{"type", "clip"}, {"frames", child.frames}};
        symbols[symbol]["layers"].push_back(layerOf(symbol + "box", "box"));
        scene["layers"].push_back(layerOf(symbol, child.name));
    }
    symbols["scene"] = scene;
    putPackaged("assets/" + name + ".movie", Json{{"format", 1}, {"root", "scene"}, {"symbols", symbols}}.dump());
    return {.name = name, .theFile = "assets/" + name, .whatToDoAtStart = "play", .whatToDoAtEnd = "gonextseq_stop"};
}

void SceneTest::setUpStage()
{
    host().stage().setFrameRate(15);
    app::resizeForAndroid::readStageSize();
    app::resizeForAndroid::isAndroidDevice();
    app::resizeForAndroid::iOverFlowArea = 0;
    app::timelineclips::registerClipClasses();

    root = std::make_shared<CountingRoot>();
    canvas = std::make_shared<stage::MovieClip>();
    host().stage().addChild(canvas);
    sparkle = showMovie(R"({"format": 1, "root": "holder", "symbols": {
        "sparkle": {"type": "clip", "frames": 15, "class": "sparkle_lib_games_21"},
        "holder": {"type": "clip", "frames": 1, "layers": [[{"symbol": "sparkle", "name": "sparkle"}]]}}})")
                  ->clip("sparkle");
}

void SceneTest::start(std::vector<sceneEntry> entries, bool slideIn)
{
    if (!canvas)
        setUpStage();
    host().perform([&] {
        platform::destroyAndDrop(manager);
        manager = platform::makeOwned<app::appcode::sceneManager>(*root, canvas, sparkle);
        manager->createSequence(std::move(entries), slideIn);
    });
    host().runFrames(2);
}

void SceneTest::ask(const std::function<void(app::appcode::sceneManager&)>& request)
{
    host().perform([&] { request(*manager); });
}

std::vector<stage::ClipPtr> SceneTest::moviesOnCanvas()
{
    std::vector<stage::ClipPtr> movies;
    for (const auto& child : canvas->children()) {
        if (const auto group = std::dynamic_pointer_cast<stage::MovieClip>(child)) {
            for (const auto& member : group->children())
                movies.push_back(std::static_pointer_cast<stage::MovieClip>(member));
        }
    }
    return movies;
}

stage::ClipPtr SceneTest::movie(const std::string& name)
{
    for (const stage::ClipPtr& candidate : moviesOnCanvas()) {
        if (nameOf(candidate) == name)
            return candidate;
    }
    throw std::runtime_error("no layer " + name + " is on the canvas");
}

Names SceneTest::shown()
{
    Names names;
    for (const stage::ClipPtr& candidate : moviesOnCanvas()) {
        if (candidate->visible())
            names.push_back(nameOf(candidate));
    }
    return names;
}

}  // namespace support
