// The window under a real X server: picture, sound, mouse, fingers, keys, activation and the alert.
#include "host/window/AlertPanel.h"
#include "platform/Accelerometer.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/EventLoop.h"
#include "platform/Extensions.h"
#include "platform/Lifecycle.h"
#include "stage/Stage.h"
#include "stage/TextField.h"
#include "window/Listening.h"
#include "window/WindowTest.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QWindow>

namespace {

using namespace std::chrono_literals;
using desktop::pressKey;
using desktop::until;
using desktop::xdotool;
using testing::ElementsAre;

/// A button, a field, and a toy that waits to slide its red block into a porthole, with a sound.
constexpr std::string_view testMovie = R"({"format": 1, "root": "scene", "symbols": {
    "sky": {"type": "rect", "box": [0, 0, 360, 640], "color": "#ccddff"},
    "green": {"type": "rect", "box": [0, 0, 120, 80], "color": "#00aa00", "radius": 20},
    "red": {"type": "rect", "box": [-100, -40, 200, 80], "color": "#ff0000"},
    "porthole": {"type": "art", "svg":
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-60 -60 120 120'><circle r='60'/></svg>"},
    "field": {"type": "text", "box": [0, 0, 320, 60], "text": "Hi ", "size": 40, "editable": true},
    "button": {"type": "clip", "frames": 1, "layers": [[{"symbol": "green"}]]},
    "block": {"type": "clip", "frames": 1, "layers": [[{"symbol": "red"}]]},
    "toy": {"type": "clip", "frames": 40,
        "actions": [{"frame": 1, "do": "stop"}, {"frame": 40, "do": "stop"}],
        "sounds": [{"frame": 2, "kind": "effect", "file": "assets/tones.mp3"}],
        "layers": [
            [{"symbol": "porthole", "name": "hole"}],
            [{"symbol": "block", "mask": "hole", "keys": [{"frame": 1, "x": -200}, {"frame": 12, "x": 0}]}]]},
    "scene": {"type": "clip", "frames": 1, "layers": [
        [{"symbol": "sky"}],
        [{"symbol": "toy", "name": "toy", "keys": [{"frame": 1, "x": 180, "y": 300}]}],
        [{"symbol": "button", "name": "button", "keys": [{"frame": 1, "x": 20, "y": 500}]}],
        [{"symbol": "field", "name": "field", "keys": [{"frame": 1, "x": 20, "y": 40}]}]]}}})";

constexpr QColor sky(0xcc, 0xdd, 0xff);
constexpr QColor green(0, 0xaa, 0);
constexpr QPoint onButton{80, 540};
constexpr QPoint onField{100, 70};

class Window : public WindowTest {
protected:
    void SetUp() override
    {
        support::writeFile(options.assetFolder / "tones.mp3", *support::readFile(TWO_TONES));
        open();
        scene = showMovie(testMovie);
        note(scene->child("button")->listen(stage::events::click, [this](auto&) { happened.emplace_back("click"); }));
        note(platform::lifecycle().activated.connect([this] { happened.emplace_back("activated"); }));
        note(platform::lifecycle().deactivated.connect([this] { happened.emplace_back("deactivated"); }));
        note(platform::lifecycle().exiting.connect([this] { happened.emplace_back("exiting"); }));
        note(platform::lifecycle().keyDown.connect([this](platform::KeyPress& press) {
            happened.emplace_back(press.key == platform::Key::back ? "back" : "home");
            press.defaultPrevented = keepsBackKey;
        }));
        ASSERT_TRUE(shows(onButton, green));
    }

    void note(platform::Handle listener) { listeners.push_back(std::move(listener)); }

    /// Waits for that many things to have happened, and forgets them.
    std::vector<std::string> next(std::size_t count)
    {
        EXPECT_TRUE(until([&] { return happened.size() >= count; }));
        return std::exchange(happened, {});
    }

    /// What was recorded from the first sound on.
    [[nodiscard]] std::vector<std::int16_t> heard() const
    {
        const std::string bytes = support::readFile(recording).value_or("");
        std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
        std::copy_n(bytes.data(), samples.size() * sizeof(std::int16_t), reinterpret_cast<char*>(samples.data()));
        samples.erase(samples.begin(),
                      std::find_if(samples.begin(), samples.end(), [](int level) { return level != 0; }));
        return samples;
    }

    [[nodiscard]] std::string typed() const { return scene->textField("field")->text(); }

    auto touch() { return QTest::touchEvent(window().windowHandle(), touchScreen.get()); }

    const std::unique_ptr<QPointingDevice> touchScreen{QTest::createTouchDevice()};
    stage::ClipPtr scene;
    bool keepsBackKey = true;
    std::vector<std::string> happened;
    std::vector<platform::Handle> listeners;
};

TEST_F(Window, AMovieAnswersAClickWithPictureAndSoundAndTakesTyping)
{
    constexpr QPoint inPorthole{180, 300};
    constexpr QPoint besidePorthole{100, 300};
    note(scene->child("button")->listen(stage::events::press, [this](auto&) { scene->clip("toy")->play(); }));
    platform::audio().setGlobalVolume(0.5);
    ASSERT_TRUE(shows(inPorthole, sky));

    click(onButton);
    EXPECT_TRUE(shows(inPorthole + QPoint(50, 0), Qt::red));
    EXPECT_TRUE(shows(besidePorthole, sky));

    constexpr std::size_t samplesPerSecond = std::size_t{host::Mp3Stream::sampleRate} * host::Mp3Stream::channelCount;
    ASSERT_TRUE(until([&] { return heard().size() > samplesPerSecond * 3 / 2; }));
    EXPECT_NEAR(toneLevel(heard(), lowTone, 200ms), 0.25, 0.02);
    EXPECT_NEAR(toneLevel(heard(), highTone, 850ms), 0.25, 0.02);
    EXPECT_NEAR(toneLevel(heard(), highTone, 1100ms), 0, 0.001);

    const QImage before = desktop::pictureOf(window()).copy(150, 40, 100, 60);
    click(onField);
    xdotool({"key", "M", "i", "x", "BackSpace", "a", "space"});
    EXPECT_TRUE(until([&] { return typed() == "Hi Mia "; })) << typed();
    QInputMethodEvent composed;
    composed.setCommitString("ゆき");
    QCoreApplication::sendEvent(&window(), &composed);
    EXPECT_EQ(typed(), "Hi Mia ゆき");
    EXPECT_TRUE(until([&] { return desktop::pictureOf(window()).copy(150, 40, 100, 60) != before; }));
    desktop::keepPicture(window(), "movie");
}

TEST_F(Window, ResizingScalesThePictureAndThePresses)
{
    xdotool({"windowsize", QString::number(window().winId()), "380", "320"});
    const QPoint moved = onButton / 2 + QPoint(100, 0);

    EXPECT_TRUE(shows(moved, green));
    EXPECT_TRUE(shows({50, 100}, Qt::black));
    click(moved);
    EXPECT_THAT(next(1), ElementsAre("click"));
}

TEST_F(Window, ADoubleClickIsTwoPressesAndNoMore)
{
    note(scene->child("button")->listen(stage::events::press, [this](auto&) { happened.emplace_back("press"); }));
    const QPoint onScreen = window().mapToGlobal(onButton) * window().devicePixelRatio();
    xdotool({"mousemove", QString::number(onScreen.x()), QString::number(onScreen.y()), "click", "--repeat", "2",
             "--delay", "50", "1", "key", "Home"});
    EXPECT_THAT(next(5), ElementsAre("press", "click", "press", "click", "home"));
}

TEST_F(Window, ARestingPalmBlocksNoFinger)
{
    touch().press(0, {300, 600});
    touch().stationary(0).press(1, onButton);
    touch().move(0, {310, 600}).stationary(1);
    touch().stationary(0).release(1, onButton);
    touch().release(0, {310, 600});

    pressKey("Home");
    EXPECT_THAT(next(2), ElementsAre("click", "home"));
}

TEST_F(Window, EscapeEndsEditingThenGoesBackAndUnansweredEndsTheApp)
{
    click(onField);
    xdotool({"key", "Escape", "x", "Escape", "Home"});
    EXPECT_THAT(next(2), ElementsAre("back", "home"));
    EXPECT_EQ(typed(), "Hi ");

    keepsBackKey = false;
    pressKey("Escape");
    QCoreApplication::exec();
    EXPECT_THAT(happened, ElementsAre("back", "exiting"));
}

TEST_F(Window, ClosingItEndsTheApp)
{
    window().windowHandle()->close();
    QCoreApplication::exec();
    EXPECT_THAT(happened, ElementsAre("exiting"));
}

TEST_F(Window, ArrowsTiltAndTheSpaceBarShakes)
{
    platform::Acceleration felt;
    note(platform::accelerometer().subscribe([&](const auto& sample) { felt = sample; }));

    xdotool({"keydown", "Left"});
    EXPECT_TRUE(until([&] { return felt.x > 0.5; }));
    xdotool({"keyup", "Left", "keydown", "Right"});
    EXPECT_TRUE(until([&] { return felt.x < -0.5; }));
    xdotool({"keyup", "Right"});
    EXPECT_TRUE(until([&] { return felt.x == 0; }));

    // The briefest tap is still felt.
    bool shaken = false;
    note(platform::accelerometer().subscribe([&](const auto& sample) { shaken = shaken || sample.y >= 1.5; }));
    pressKey("space");
    EXPECT_TRUE(until([&] { return shaken; }));
    EXPECT_EQ(errorsAbout("no accelerometer"), 1);
}

TEST_F(Window, ActivationIsToldOnlyOnARealChange)
{
    const QString id = QString::number(window().winId());
    xdotool({"windowunmap", id});
    EXPECT_THAT(next(1), ElementsAre("deactivated"));
    // The window system tells of the lost focus a little after the lost picture; mapped again sooner, the window
    // would really be back in front for that moment, and be told so.
    EXPECT_TRUE(until([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }));
    xdotool({"windowmap", "--sync", id, "windowfocus", id});
    EXPECT_THAT(next(1), ElementsAre("activated"));

    show();
    xdotool({"search", "--maxdepth", "0", "", "windowfocus"});  // the root window stands for another program
    EXPECT_THAT(next(1), ElementsAre("deactivated"));
    EXPECT_EQ(platform::loop().nextDeadline(), std::nullopt) << "something would wake the resting app";
    xdotool({"windowfocus", id, "key", "Home"});
    EXPECT_THAT(next(2), ElementsAre("activated", "home"));
}

TEST_F(Window, AnAlertTakesThePressesUntilItIsAnswered)
{
    const auto alerts = platform::extensions().createContext("velmoran.AirAlert");
    note(alerts->status.connect([this](const auto& status) { happened.push_back("button " + status.level); }));
    alerts->call("AirAlertShowAlert", {"New content", "There are new songs. Download them now?", "Download", "Later"});
    ASSERT_TRUE(until([&] { return desktop::colorAt(window(), onButton) != green; }));
    desktop::keepPicture(window(), "alert");

    click(onButton);
    xdotool({"key", "Return", "Escape"});
    const auto& panel = dynamic_cast<host::AlertPanel&>(*window().childAt(onButton));
    click(panel.buttonArea(1).center().toPoint());
    EXPECT_THAT(next(2), ElementsAre("back", "button 1"));

    alerts->call("AirAlertShowAlert", {"Title", "Message", "OK"});
    pressKey("Return");
    EXPECT_THAT(next(1), ElementsAre("button 0"));
    EXPECT_TRUE(shows(onButton, green));
}

TEST_F(Window, AnAlertTakesFingersTooAlsoBesideARestingPalm)
{
    const auto alerts = platform::extensions().createContext("velmoran.AirAlert");
    note(alerts->status.connect([this](const auto& status) { happened.push_back("button " + status.level); }));
    touch().press(0, {300, 600});
    alerts->call("AirAlertShowAlert", {"Title", "Message", "OK"});
    touch().stationary(0).press(1, onButton);
    touch().release(0, {300, 600}).release(1, onButton);

    const QPoint onOk = dynamic_cast<host::AlertPanel&>(*window().childAt(onButton)).buttonArea(0).center().toPoint();
    touch().press(0, onOk);
    touch().release(0, onOk);
    EXPECT_THAT(next(1), ElementsAre("button 0"));
}

TEST_F(Window, TheSpinnerShowsUntilItIsHidden)
{
    const QPoint middle = window().rect().center();
    const auto spinner = platform::extensions().createContext("velmoran.progressindicator");
    spinner->call("showActivityIndicator", {});
    ASSERT_TRUE(until([&] { return desktop::colorAt(window(), middle) != sky; }));
    desktop::keepPicture(window(), "spinner");
    spinner->call("hideActivityIndicator", {});
    EXPECT_TRUE(shows(middle, sky));
}

TEST_F(Window, WithoutASoundCardSoundsCompleteAndItIsSaidOnce)
{
    qputenv("SDL_AUDIODRIVER", "missing");
    for (int round = 0; round < 2; ++round) {
        auto sound = platform::audio().load(platform::packageFile("assets/tones.mp3"));
        const auto channel =
            platform::audio().play(sound, {.offset = 900ms}, [this] { happened.emplace_back("done"); });
        EXPECT_THAT(next(1), ElementsAre("done"));
        EXPECT_TRUE(until([this] { return errorsAbout("without sound") > 0; }));
    }
    EXPECT_EQ(errorsAbout(""), 1);
}

}  // namespace
