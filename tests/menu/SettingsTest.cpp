#include "MenuTest.h"
#include "app/mainBase.h"
#include "host/headless/Aim.h"
#include "platform/Audio.h"
#include "platform/Device.h"

namespace menu {
namespace {

class SettingsTest : public MenuTest {
protected:
    void openSettings()
    {
        launchToMenu();
        newEvents();
        tap("but_settings");
    }

    void typeName(const std::string& name)
    {
        tap("txtBox");
        while (!textOf("txtBox").empty() && host().stage().editedField())
            host().perform([this] { host().stage().eraseCharacter(); });
        host().type(name);
    }

    /// Whether the first mode starts at that position. Ends back in the menu.
    ::testing::AssertionResult playsAs(const std::string& position)
    {
        tap("playMode1");
        auto result = runUntil("position", position, 10s);
        host().run(2s);
        back();
        back();
        awaitMenu();
        return result;
    }
};

TEST_F(SettingsTest, TogglesAndTheNameSurviveARestartButMutingDoesNot)
{
    openSettings();
    tap("backroundMusic_obj");
    tap("theHomeButton");
    tap("theMuteButton");
    EXPECT_EQ(platform::audio().globalVolume(), 0);
    typeName("anna smith");
    tap("but_settings");
    EXPECT_THAT(newEvents(), ElementsAre("Navigation.enter Main Settings", "Navigation.enter Settings Main",
                                         "SettingsChange off off off off"));

    launchToMenu();
    tap("but_settings");
    EXPECT_EQ(look("backroundMusic_obj"), "off");
    EXPECT_EQ(look("theHomeButton"), "off");
    EXPECT_EQ(look("theMuteButton"), "on");
    EXPECT_EQ(platform::audio().globalVolume(), 1);
    EXPECT_EQ(textOf("txtBox"), "Anna smith");
    EXPECT_FALSE(shown("USLanguageButton")) << "there is no other language to leave";
}

TEST_F(SettingsTest, MutingPutsTheMusicToggleOutOfUseUntilItIsUndone)
{
    openSettings();
    tap("theMuteButton");
    tap("backroundMusic_obj");
    EXPECT_EQ(look("backroundMusic_obj"), "disable");
    tap("theMuteButton");
    EXPECT_EQ(look("backroundMusic_obj"), "on");
    tap("backroundMusic_obj");
    EXPECT_FALSE(globalSettings::BG_Ground_Music_ON);

    tap("backroundMusic_obj");
    back();
    EXPECT_THAT(newEvents(), ElementsAre("Navigation.enter Main Settings", "Navigation.enter Settings Main"));
}

TEST_F(SettingsTest, ATapOnTheDefaultNameEmptiesTheBoxButNotOnAParentsOwn)
{
    openSettings();
    tap("txtBox");
    EXPECT_EQ(textOf("txtBox"), "");
    tap("but_settings");
    tap("but_settings");
    EXPECT_EQ(globalSettings::UserName, "Child's Name");
    EXPECT_EQ(textOf("txtBox"), "Child's Name") << "a box left empty shows the default";

    tap("txtBox");
    host().type("Mia");
    tap("but_settings");
    EXPECT_EQ(globalSettings::UserName, "Mia");
    tap("but_settings");
    tap("txtBox");
    EXPECT_EQ(textOf("txtBox"), "Mia");
}

TEST_F(SettingsTest, TheNameBox)
{
    openSettings();
    for (const auto& [typed, kept] :
         {std::pair{" anna", " anna"}, {"émile", "Émile"}, {"   ", "Émile"}, {"thirteen long", "Thirteen long"}}) {
        typeName(typed);
        back();
        host().type("x");
        EXPECT_EQ(globalSettings::UserName, kept);
        tap("but_settings");
        EXPECT_EQ(textOf("txtBox"), typed);
    }
    tap("txtBox");
    EXPECT_EQ(textOf("txtBox"), "");
}

TEST_F(SettingsTest, AToggleFlipsWhereTheFingerLiftsNotWhereItWentDown)
{
    openSettings();
    const auto at = [this](const char* name) { return host::aimAt(host().stage(), *clip(name)); };
    host().press(at("theMuteButton"));
    host().moveTo(at("theHomeButton"));
    host().release(at("theHomeButton"));
    host().run(1s);
    EXPECT_EQ(look("theMuteButton"), "on");
    EXPECT_EQ(look("theHomeButton"), "off");
    EXPECT_FALSE(globalSettings::b_showHomeButton);
    EXPECT_FALSE(globalSettings::b_MuteAudio);
}

TEST_F(SettingsTest, ThePopUpSurvivesInterruptions)
{
    launchToMenu();
    const auto popUp = clip("settingspopupMenu");
    tap("but_settings", 100ms);
    EXPECT_FALSE(clip("ambient_4")->isPlaying());
    back();
    host().suspend();
    host().resume();
    host().run(300ms);
    EXPECT_EQ(popUp->currentFrame(), 1);
    EXPECT_TRUE(clip("ambient_4")->isPlaying());

    tap("but_settings", 100ms);
    host().suspend();
    host().run(5s);
    host().resume();
    host().run(1s);
    tap("theHomeButton");
    EXPECT_FALSE(globalSettings::b_showHomeButton);
}

TEST_F(SettingsTest, UsEnglishSwitchesTheCharacterAndBackWithThePopUpOpenAgain)
{
    setup.language = "en-GB";
    launchToMenu();
    const double packVersion = globalSettings::videosVersion;
    ASSERT_GT(packVersion, 1);

    for (const auto& [state, position, version] :
         {std::tuple{"on", "playMode1us", 1.0}, {"off", "playMode1qe", packVersion}}) {
        tap("but_settings");
        newEvents();
        const auto menuBefore = clip("settingspopupMenu");
        tap("USLanguageButton", 3s);
        EXPECT_FALSE(menuBefore->onStage());
        EXPECT_EQ(look("settingspopupMenu"), "opened");
        EXPECT_EQ(look("USLanguageButton"), state);
        EXPECT_EQ(globalSettings::videosVersion, version);

        tap("but_settings");
        EXPECT_THAT(newEvents(), ElementsAre("Navigation.enter Settings Main",
                                             std::string("SettingsChange ") + state + " on on on"));
        EXPECT_TRUE(playsAs(position));
    }
}

TEST_F(SettingsTest, TheAgeFollowsTheCalendar)
{
    struct Case {
        const char* storedDate;
        const char* storedAge;
        const char* date;
        const char* age;
    };
    config["b_glenwickSelected"] = true;
    launchToMenu();
    for (const Case& given :
         {Case{"11_2024", "9", "2_2025", "12"}, Case{"11_2024", "17", "2_2025", "18"},
          Case{"5_2025", "9", "2_2025", "9"}, Case{"nonsense", "9", "2_2025", "9"}, Case{"", "9", "", "9"}}) {
        globalSettings::theDate = given.storedDate;
        globalSettings::Age = given.storedAge;
        tap("playMode1", 3s);
        app::mainBase::saveData();
        back();
        back();
        awaitMenu();
        app::mainBase::loadData();
        EXPECT_EQ(globalSettings::theDate, given.date) << given.storedDate;
        EXPECT_EQ(globalSettings::Age, given.age) << given.storedDate;
    }
}

}  // namespace
}  // namespace menu
