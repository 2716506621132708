#include "WidgetTest.h"
#include "app/g_radioBut.h"
#include "app/mainBase.h"
#include "stage/TextField.h"

namespace menu {
namespace {

using app::g_radioBut;
using app::gbutton;

constexpr stage::Point inside{20, 20};
constexpr stage::Point outside{300, 300};

class ButtonTest : public WidgetTest {
public:
    void buttonCallBack(gbutton& button, stage::Event* /*event*/)
    {
        ++callbacks;
        if (onCallback)
            onCallback(button);
    }

protected:
    template <typename Button = gbutton, typename... Options>
    Button& make(const std::string& name = "button", Options... options)
    {
        // Each frame holds a caption of its own.
        std::vector<Json> children{place("face")};
        for (int frame = 1; frame <= 4; ++frame)
            children.push_back({{"symbol", "caption"}, {"name", "theTextBox"}, {"from", frame}, {"to", frame}});
        const auto root = showMovie(movie({
            {"face", rect(100, 50)},
            {"caption", {{"type", "text"}, {"box", {0, 0, 100, 50}}}},
            {"button", clip(children, {"down", "up", "disable", "selected"})},
            {"effects", clip({}, {"", "button"})},
            {"root", clip({place("button", name), place("effects", "effects")})},
        }));
        app::mainBase::sndEffects = root->clip("effects");
        app::mainBase::sndEffects->stop();

        auto made = platform::makeOwned<Button>(root->clip(name), options...);
        Button& result = *made;
        result.setController(this);
        result.addTheEvents();
        owned = std::move(made);
        return result;
    }

    /// Whether the click has sounded since the last look.
    static bool clicked()
    {
        const bool sounded = app::mainBase::sndEffects->isPlaying();
        app::mainBase::sndEffects->gotoAndStop(1);
        return sounded;
    }

    std::string look() { return owned->theMc->currentLabel().value_or(""); }

    void slideOffAndBack()
    {
        host().press(inside);
        host().moveTo(outside);
        host().moveTo(inside);
        host().release(inside);
    }

    platform::Owned<gbutton> owned;
    int callbacks = 0;
    std::function<void(gbutton&)> onCallback;
};

TEST_F(ButtonTest, ACompletedPressSoundsAndCallsBackOnceWithItsCaptionKept)
{
    auto& button = make();
    button.addTheEvents();
    button.setText("<b>Go</b>");
    onCallback = [](gbutton&) { EXPECT_TRUE(clicked()); };

    host().press(inside);
    EXPECT_EQ(look(), "down");
    EXPECT_EQ(button.theMc->textField("theTextBox")->text(), "Go");
    host().release(inside);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(look(), "up");
    EXPECT_EQ(button.theMc->textField("theTextBox")->text(), "Go");
}

TEST_F(ButtonTest, APressThatLeftOrBeganElsewhereDoesNothing)
{
    make();
    slideOffAndBack();
    host().drag(outside, inside);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(clicked());
    EXPECT_EQ(look(), "up");
}

TEST_F(ButtonTest, AButtonThatItsCallbackDisablesStaysSoUntilEnabled)
{
    auto& button = make();
    onCallback = [](gbutton& pressed) { pressed.disableEnable(true); };
    host().tap(inside);
    host().tap(inside);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(look(), "disable");

    button.disableEnable(false);
    EXPECT_EQ(look(), "up");
    host().tap(inside);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(ButtonTest, TheReturnToPlayerButtonArmsLateAndQuitsAfterItsCallback)
{
    make("but_retShelf");
    host().run(999ms);
    host().tap(inside);
    EXPECT_EQ(callbacks, 0);
    host().run(1ms);
    host().press(inside);
    host().release(inside);
    EXPECT_EQ(callbacks, 1);
    host().run(499ms);
    EXPECT_FALSE(host().hasQuit());
    host().run(2ms);
    EXPECT_TRUE(host().hasQuit());
}

TEST_F(ButtonTest, AButtonThatIsDisarmedOrDestroyedHasNothingLeftToHappen)
{
    auto& button = make("but_retShelf");
    button.addTheEvents(false);
    host().run(2s);
    host().tap(inside);
    EXPECT_EQ(callbacks, 0);

    button.addTheEvents();
    host().run(1s);
    onCallback = [this](gbutton&) { platform::destroyAndDrop(owned); };
    host().tap(inside);
    host().tap(inside);
    host().run(2s);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(host().hasQuit());
}

TEST_F(ButtonTest, ARadioButtonIsSelectedEvenByAPressThatStrayed)
{
    auto& option = make<g_radioBut>();
    slideOffAndBack();
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(clicked());
    EXPECT_EQ(look(), "selected");

    option.setSelectedOption(option);
    EXPECT_TRUE(option.b_isSelected);
    option.setSelectedOption(g_radioBut(std::make_shared<stage::MovieClip>()));
    EXPECT_EQ(look(), "up");

    option.setBookButtonSelected();
    EXPECT_EQ(look(), "selected");
    EXPECT_FALSE(clicked());
}

TEST_F(ButtonTest, PressingTheSelectedOptionAgainIsSilent)
{
    make<g_radioBut>().setBookButtonSelected();
    host().press(inside);
    host().release(inside);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(clicked());
    EXPECT_EQ(look(), "selected");
}

TEST_F(ButtonTest, AToggleFlipsInSilence)
{
    make<g_radioBut>("button", true);
    for (const char* expected : {"selected", "up"}) {
        host().press(inside);
        host().release(inside);
        EXPECT_EQ(look(), expected);
        EXPECT_FALSE(clicked());
    }
}

}  // namespace
}  // namespace menu
