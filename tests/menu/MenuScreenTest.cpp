#include "MenuTest.h"

namespace menu {
namespace {

using MenuScreenTest = MenuTest;

TEST_F(MenuScreenTest, ThePartnerDialogComesOnceARunInTheVariantOfItsFlag)
{
    for (const auto& [flag, frame, exit] :
         {std::tuple{"var_b", 1, "theCloseButton"}, {"var_c", 2, "theContinueButton"}}) {
        services.setPartnerFlag(flag);
        launchToMenu();
        EXPECT_EQ(dynamic_cast<stage::MovieClip&>(*clip(exit)->parent()).currentFrame(), frame);
        EXPECT_FALSE(clip("ambient_4")->isPlaying());
        tap(exit);
        EXPECT_TRUE(clip("ambient_4")->isPlaying());

        tap("playMode2", 3s);
        EXPECT_EQ(state("position"), "playMode2us");
        back();
        back();
        awaitMenu();
        EXPECT_FALSE(shown("theAppstoreButton"));
    }
}

TEST_F(MenuScreenTest, ThePartnersStoreOpensOnlyThroughItsGate)
{
    services.setPartnerFlag("var_b");
    launchToMenu();
    tap("theAppstoreButton");
    tap("btnClose", 0ms);
    tap("theAppstoreButton");
    const std::string code = challenge();
    typeCode({code.rbegin(), code.rend()}, 0ms);
    host().run(400ms);
    EXPECT_FALSE(shown("theContinueButton")) << "wrong digits stay in sight for a moment";
    host().run(200ms);
    EXPECT_TRUE(shown("theContinueButton"));
    EXPECT_THAT(host().openedUrls(), IsEmpty());

    tap("theAppstoreButton");
    passGate();
    EXPECT_THAT(host().openedUrls(), ElementsAre(globalSettings::partnerStoreURL));
    EXPECT_TRUE(shown("theContinueButton"));
    EXPECT_FALSE(host().hasQuit());
    for (const auto& event : newEvents())
        EXPECT_FALSE(event.starts_with("Baby_gate_exit")) << "the partner's gate reports nothing";
}

TEST_F(MenuScreenTest, TheReturnButtonAppearsOnceThePlayerAppHasCalled)
{
    launchToMenu();
    EXPECT_FALSE(shown("but_retShelf"));
    host().suspend();
    host().resume();
    host().launch({"orrivanewobbet://wobbetplayer"});
    host().run(500ms);
    tap("but_retShelf");
    EXPECT_THAT(host().openedUrls(), IsEmpty());
    tap("but_retShelf");
    EXPECT_THAT(host().openedUrls(), ElementsAre("orrivanewobbetplayer://"));
    EXPECT_TRUE(host().hasQuit());
}

TEST_F(MenuScreenTest, AnAdvertOpensLargeAndLeadsThroughTheGateToItsPage)
{
    config["b_disableCrossSells"] = false;
    launchToMenu();
    const auto banner = shown("smallAd")->bounds(host().stage());
    EXPECT_NEAR(banner.center().x, setup.width / 2.0, 1);
    EXPECT_LE(banner.bottom(), setup.height);

    tap("smallAd");
    EXPECT_NEAR(shown("largeAd")->width(), setup.width, 1);
    EXPECT_FALSE(shown("info"));
    tap("webButton");
    failGate();
    tap("webButton");
    passGate();
    EXPECT_THAT(pageAddress(), ::testing::EndsWith("/help"));
    back();
    tap("back_but");
    tap("smallAd");
    back();
    EXPECT_TRUE(shown("info"));
    EXPECT_EQ(shown("smallAd")->bounds(host().stage()), banner);
}

TEST_F(MenuScreenTest, AdvertsTakeTurnsAcrossLaunches)
{
    config["b_disableCrossSells"] = false;
    config["adRandomNumber"] = 99;
    for (const int turn : {0, 1}) {
        launchToMenu();
        EXPECT_EQ(globalSettings::adRandomNumber, turn);
    }
}

TEST_F(MenuScreenTest, AMenuMovieThatLacksItsChildrenOrMisusesItsLabelsDoesNoHarm)
{
    putPackaged("assets/settings.movie", R"json({"format": 1, "root": "menu", "symbols": {
        "face": {"type": "rect", "box": [0, 0, 50, 50]},
        "button": {"type": "clip", "frames": 1, "layers": [[{"symbol": "face"}]]},
        "popUp": {"type": "clip", "frames": 6, "layers": [[{"symbol": "button", "name": "but_settings"}]], "labels": [
            {"frame": 2, "name": "openSettings"},
            {"frame": 3, "name": "custom:showMenuScreen(1)_custom:gotoGame(nowhere)_custom:showMenuScreen(2)_custom:settingsClosed()_custom:destroy()_custom:showMenuScreen(1)"}]},
        "menu": {"type": "clip", "frames": 1,
            "labels": [{"frame": 1, "name": "custom:showMenuScreen(1)_custom:settingsOpened()_custom:goBackForAndroid()"}],
            "layers": [[{"symbol": "popUp", "name": "settingspopupMenu"}]]}}})json");
    launchToMenu();
    EXPECT_TRUE(logged("lacks the clip \"playMode1\""));
    tap("but_settings", 3s);
    EXPECT_FALSE(shown("but_settings"));
    host().suspend();
    host().resume();
    back();
}

}  // namespace
}  // namespace menu
