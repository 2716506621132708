// A new parent's first visit: the whole app in the real window, with the real web engine and real clicks.
#include "app/Application.h"
#include "host/headless/Aim.h"
#include "platform/Text.h"
#include "stage/TextField.h"
#include "support/Services.h"
#include "window/WindowTest.h"

namespace {

using desktop::until;
using desktop::xdotool;
using Condition = std::function<bool()>;

class Journey : public WindowTest {
protected:
    void launch()
    {
        application.reset();
        host.reset();
        options = *host::parseOptions({"--size", "432x768", "--language", "en-US", "--data-dir", folder.path / "data",
                                       "--config", services.configFile()},
                                      host::Program::window);
        host = std::make_unique<host::WindowHost>(options);
        application = std::move(*app::Application::start(options.config));
        show();
    }

    /// The topmost object of that name that can be seen.
    [[nodiscard]] stage::DisplayObjectPtr shown(std::string_view name) const
    {
        for (const auto& object : host::namedObjects(host->stage())) {
            if (object->name() == name)
                return object;
        }
        return nullptr;
    }

    [[nodiscard]] std::string textOf(std::string_view name) const
    {
        const auto field = std::dynamic_pointer_cast<stage::TextField>(shown(name));
        return field ? field->text() : "";
    }

    /// The web view that can be seen.
    [[nodiscard]] const QWidget* page() const
    {
        for (const auto* child : window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->inherits("QWebEngineView") && child->geometry().intersects(window().rect()))
                return child;
        }
        return nullptr;
    }

    [[nodiscard]] Condition pageIs(const QString& title) const
    {
        return [this, title] { return page() && page()->property("title").toString().contains(title); };
    }
    [[nodiscard]] Condition sees(const std::string& name) const
    {
        return [this, name] { return shown(name) != nullptr; };
    }
    [[nodiscard]] bool alertIsUp() const
    {
        return window().focusWidget() && !window().focusWidget()->accessibleDescription().isEmpty();
    }
    [[nodiscard]] platform::Json setting(const char* name) const { return application->state()["settings"][name]; }

    void tap(const std::string& name) const
    {
        if (const auto object = shown(name)) {
            const stage::Point point = host::aimAt(host->stage(), *object);
            click(QPointF(point.x, point.y).toPoint());
        }
    }

    /// Waits until the condition holds or that many frames have passed.
    void watch(
        int frames, const Condition& condition = [] { return false; }) const
    {
        const auto counting = host->stage().exitFrame.connect([&frames] { --frames; });
        EXPECT_TRUE(until([&] { return frames <= 0 || condition(); }));
    }

    /// Like a person, taps again when nothing comes of it: the button may not have been ready.
    [[nodiscard]] bool tapUntil(const std::string& name, const Condition& condition) const
    {
        constexpr int framesBetweenTaps = 30;
        return until([&] {
            tap(name);
            watch(framesBetweenTaps, condition);
            return condition();
        });
    }

    void look(const QString& name) const
    {
        watch(8);
        desktop::keepPicture(window(), "journey-" + name);
    }

    void answerGate(bool rightly)
    {
        const std::vector<std::string> words{"ZERO", "ONE", "TWO",   "THREE", "FOUR",
                                             "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};
        ASSERT_TRUE(until(sees("numTxt")));
        EXPECT_EQ(page(), nullptr) << "a page covers the gate";
        look("gate");
        for (const std::string& word : platform::split(textOf("numTxt"), ", ")) {
            const auto digit = std::find(words.begin(), words.end(), word) - words.begin();
            tap("btn" + std::to_string(rightly ? digit : (digit + 1) % std::ssize(words)));
        }
        ASSERT_TRUE(until(std::not_fn(sees("numTxt"))));
    }

    void declineTheTerms()
    {
        ASSERT_TRUE(until(pageIs("Terms")));
        look("terms");
        ASSERT_TRUE(tapUntil("mcDecline", [this] { return alertIsUp(); }));
        look("declined");
        desktop::pressKey("Return");
        ASSERT_TRUE(until([this] { return !alertIsUp(); }));
        EXPECT_EQ(setting("AcceptLicence"), 0);
    }

    void followTheLinkInThePage()
    {
        ASSERT_TRUE(until(pageIs("Terms")));
        click(page()->geometry().topLeft() + QPoint(3, 3));
        xdotool({"key", "Tab", "Return"});
    }

    void beRefusedAtTheGate()
    {
        ASSERT_TRUE(tapUntil("linktolicence", sees("numTxt")));
        answerGate(false);
        ASSERT_TRUE(until(pageIs("Terms")));
        EXPECT_THAT(services.received("/terms"), testing::IsEmpty());
    }

    void browse()
    {
        const QPoint middle = window().rect().center();
        services.put("/terms.html",
                     "<!DOCTYPE html><a href='/next.html' style='position: fixed; inset: 0; background: red'>On</a>");
        services.put("/next.html", "<!DOCTYPE html><p style='position: fixed; inset: 0; background: blue'>Next</p>");
        followTheLinkInThePage();
        answerGate(true);
        ASSERT_TRUE(shows(middle, Qt::red));
        click(middle);
        ASSERT_TRUE(shows(middle, Qt::blue));
        look("viewer");
        tap("buttonBack");
        ASSERT_TRUE(shows(middle, Qt::red));
        ASSERT_TRUE(tapUntil("buttonForward", [&] { return desktop::colorAt(window(), middle) == Qt::blue; }));
        desktop::pressKey("Escape");
        ASSERT_TRUE(shows(middle, Qt::red));
        desktop::pressKey("Escape");
        ASSERT_TRUE(until(pageIs("Terms")));
    }

    void acceptAndReadTheTabs()
    {
        ASSERT_TRUE(tapUntil("mcAccept", [this] { return setting("AcceptLicence") == 1; }));
        ASSERT_TRUE(until([this] { return !page(); }));
        look("menu");
        ASSERT_TRUE(tapUntil("info", sees("tab1")));
        ASSERT_TRUE(until(pageIs("Help")));
        look("help");
        ASSERT_TRUE(tapUntil("tab3", pageIs("Privacy")));
        look("privacy");
        ASSERT_TRUE(tapUntil("theCloseButton", [this] { return !page() && !shown("tab1"); }));
    }

    void openTheSettings()
    {
        const auto popUp = std::static_pointer_cast<stage::MovieClip>(shown("settingspopupMenu"));
        ASSERT_TRUE(tapUntil("but_settings", [&] { return popUp->currentFrame() > 1; }));
        ASSERT_TRUE(until([&] { return !popUp->isPlaying(); }));
    }

    void changeTheSettings()
    {
        openTheSettings();
        tap("theHomeButton");
        tap("theMuteButton");
        EXPECT_EQ(setting("b_MuteAudio"), true);
        tap("txtBox");
        xdotool({"key", "--repeat", "12", "BackSpace", "key", "m", "i", "a", "Return"});
        ASSERT_TRUE(until([this] { return setting("UserName") == "Mia"; }));
        look("settings");
    }

    void findThemKeptAfterARestart()
    {
        const platform::Json homeButton = setting("b_showHomeButton");
        launch();
        ASSERT_TRUE(until(sees("but_settings")));
        openTheSettings();
        look("restarted");
        EXPECT_EQ(textOf("txtBox"), "Mia");
        EXPECT_EQ(setting("b_showHomeButton"), homeButton);
        EXPECT_EQ(setting("b_MuteAudio"), false) << "every start has sound";
    }

    support::Services services;
    std::unique_ptr<app::Application> application;
};

TEST_F(Journey, OfANewParent)
{
    launch();
    ASSERT_NO_FATAL_FAILURE(declineTheTerms());
    ASSERT_NO_FATAL_FAILURE(beRefusedAtTheGate());
    ASSERT_NO_FATAL_FAILURE(browse());
    ASSERT_NO_FATAL_FAILURE(acceptAndReadTheTabs());
    ASSERT_NO_FATAL_FAILURE(changeTheSettings());
    ASSERT_NO_FATAL_FAILURE(findThemKeptAfterARestart());
}

}  // namespace
