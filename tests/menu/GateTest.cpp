#include "MenuTest.h"
#include "app/babygatePackage/generateNumbers.h"
#include "app/crossCell/alertManager.h"
#include "app/mainBase.h"
#include "platform/Text.h"
#include "stage/TextField.h"

#include <set>

namespace menu {
namespace {

class GateTest : public MenuTest {
protected:
    void openGateForALink()
    {
        launchToMenu();
        tap("info");
        followLink(services.url("/help"));
        newEvents();
    }

    /// Presses one key, and tells whether it clicked.
    bool clicks(const std::string& key)
    {
        host().run(300ms);  // the click of the key before has ended
        tap(key, 0ms);
        return app::mainBase::sndEffects->currentLabel() == "button";
    }

    std::vector<std::string> gateExits()
    {
        auto events = newEvents();
        std::erase_if(events, [](const std::string& event) { return !event.starts_with("Baby_gate_exit"); });
        return events;
    }
};

TEST_F(GateTest, OnlyTheThirdDigitDecidesAndEveryKeyClicks)
{
    openGateForALink();
    const std::string code = challenge();
    const char wrong = code[0] == '9' ? '8' : '9';
    EXPECT_TRUE(clicks(std::string("btn") + wrong));
    EXPECT_TRUE(clicks(std::string("btn") + code[1]));
    EXPECT_EQ(textOf("txtEntry"), (std::string{wrong, code[1]}));
    EXPECT_TRUE(clicks(std::string("btn") + code[2]));
    host().run(200ms);
    tap("btn0", 0ms);
    EXPECT_NE(app::mainBase::sndEffects->currentLabel(), "button") << "a key is not heard in the wait";
    host().run(200ms);
    EXPECT_TRUE(shown("thebabygate")) << "the digits stay in sight for a moment";
    EXPECT_EQ(textOf("txtEntry"), (std::string{wrong, code[1], code[2]}));
    host().run(200ms);
    EXPECT_FALSE(shown("thebabygate"));
    EXPECT_EQ(pageAddress(), "about:blank");

    followLink(services.url("/help"));
    EXPECT_TRUE(clicks("btnClose"));
    host().run(1s);
    EXPECT_FALSE(shown("thebabygate"));
    EXPECT_THAT(gateExits(), ElementsAre("Baby_gate_exit fail", "Baby_gate_exit fail"));
}

TEST_F(GateTest, TheBackKeyInTheWaitTurnsAPassIntoARefusal)
{
    openGateForALink();
    typeCode(challenge(), 0ms);
    back();
    EXPECT_FALSE(shown("thebabygate"));
    EXPECT_EQ(pageAddress(), "about:blank");
    EXPECT_THAT(services.received("/help"), IsEmpty());
    EXPECT_THAT(gateExits(), ElementsAre("Baby_gate_exit pass", "Baby_gate_exit fail"));
}

TEST_F(GateTest, AChallengeIsThreeDistinctDigitsInTheWordsOfTheAlertTexts)
{
    launchToMenu();
    auto& alerts = *app::mainBase::myAlert;
    alerts.number0 = "NUL";
    alerts.number6 = "ZES";
    const std::map<std::string, char> digits{{"NUL", '0'},   {"ONE", '1'},  {"TWO", '2'}, {"THREE", '3'},
                                             {"FOUR", '4'},  {"FIVE", '5'}, {"ZES", '6'}, {"SEVEN", '7'},
                                             {"EIGHT", '8'}, {"NINE", '9'}};
    const auto box = std::make_shared<stage::TextField>();
    app::babygatePackage::generateNumbers generator(box);

    std::set<char> firstDigits;
    for (int draw = 0; draw < 400; ++draw) {
        const std::string code = generator.generate();
        EXPECT_EQ(box->text(), generator.theNumberSequence);
        std::string spelt;
        for (const auto& word : platform::split(generator.theNumberSequence, ", "))
            spelt += digits.contains(word) ? digits.at(word) : '?';
        ASSERT_EQ(spelt, code);
        ASSERT_EQ(std::set<char>(code.begin(), code.end()).size(), 3U) << code;
        firstDigits.insert(code[0]);
    }
    EXPECT_EQ(firstDigits.size(), 10U) << "any digit can come first, 0 included";
}

}  // namespace
}  // namespace menu
