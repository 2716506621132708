#include "Player.h"

#include "host/headless/Aim.h"

namespace bench {

using namespace std::chrono_literals;

namespace {

constexpr int arrivalFrames = 60;
constexpr int framesBetweenTaps = 15;
constexpr int framesPressed = 2;
constexpr int tapsBeforeTheArrow = 2;
constexpr int mostTaps = 200;

host::HeadlessSetup setupFor(const std::string& character, const QTemporaryDir& dataFolder)
{
    return {.width = screenWidth,
            .height = screenHeight,
            .assetFolder = ASSET_FOLDER,
            .dataFolder = dataFolder.path().toStdString(),
            .language = character == "qe" ? "en-GB" : "en-US"};
}

void require(bool holds, const std::string& what)
{
    if (!holds)
        throw std::runtime_error("the benchmark could not " + what);
}

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

Player::Player(const std::string& character)
    : run(setupFor(character, dataFolder), {{"g_VideoDownloadFeatureOn", false}, {"LanguageDownloaded", character}})
{
    auto& device = run.host();
    require(device.runUntil([&] { return device.shownWebView() != nullptr; }) && device.tap("mcAccept"),
            "accept the terms");
    device.run(1s);
    device.paint();
    require(run.state()["settings"]["Language"] == character, "choose the character");
}

int Player::sceneIndex() const
{
    const auto index = run.state()["index"];
    return index.is_null() ? -1 : index.get<int>();
}

void Player::enter(int mode)
{
    const auto button = run.host().find("playMode" + std::to_string(mode));
    require(button != nullptr, "find the mode's button");
    tap(host::aimAt(run.host().stage(), *button));
    watch(framesBetweenTaps);
    require(shownScene == 0, "enter the mode");
}

void Player::returnToMenu()
{
    auto& device = run.host();
    device.run(1s);
    device.key(platform::Key::back);
    device.key(platform::Key::back);
    device.run(2s);
    device.paint();
    shownScene = sceneIndex();
    require(run.state()["position"] == "mommyMenu1", "return to the menu");
}

void Player::playCycle(int scenes)
{
    do {
        const int scene = shownScene;
        watch(arrivalFrames);
        for (int taps = 0; shownScene == scene; ++taps) {
            require(taps < mostTaps, "leave a scene");
            tap(nextTarget(scene % 2 == 1 && taps >= tapsBeforeTheArrow));
            watch(framesBetweenTaps);
        }
    } while (shownScene != 0 && --scenes > 0);
}

void Player::hurryOn()
{
    auto& device = run.host();
    for (int taps = 0; sceneIndex() == shownScene; ++taps) {
        require(taps < mostTaps, "leave a scene");
        device.tap(nextTarget(true));
        device.run(1s);
    }
    shownScene = sceneIndex();
    device.paint();
}

stage::Point Player::nextTarget(bool byArrow) const
{
    const auto arrow = byArrow ? run.host().find("nextSceneIPad") : nullptr;
    return arrow ? host::aimAt(run.host().stage(), *arrow) : stage::Point{screenWidth / 2.0, screenHeight / 2.0};
}

void Player::tap(stage::Point point)
{
    measure([&] { run.host().press(point); }, true);
    watch(framesPressed);
    measure([&] { run.host().release(point); }, true);
}

void Player::watch(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        measure([this] { run.host().runFrames(1); }, false);
}

void Player::measure(const std::function<void()>& event, bool isPress)
{
    const unsigned revision = shownRevision;
    const double handling = millisecondsOf(event);
    const double painting = millisecondsOf([this] { shownRevision = paintFrame(); });
    const bool painted = shownRevision != revision;
    if (painted)
        timings.paints.push_back(painting);

    const auto carryOn = [&](std::optional<double>& soFar, bool ends, std::vector<double>& finished) {
        if (soFar)
            *soFar += handling + painting;
        if (soFar && ends)
            finished.push_back(*std::exchange(soFar, {}));
    };
    if (isPress)
        pressSoFar = 0;
    carryOn(pressSoFar, painted || !isPress, timings.presses);
    carryOn(changeSoFar, !isPress, timings.sceneChanges);
    if (const int scene = sceneIndex(); std::exchange(shownScene, scene) != scene)
        changeSoFar = handling + painting;
}

[[gnu::noinline]] unsigned Player::paintFrame()
{
    return run.host().paint().revision;
}

}  // namespace bench
