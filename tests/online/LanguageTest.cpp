#include "online/OnlineTest.h"

namespace online {
namespace {

class Language : public OnlineTest {
protected:
    /// The root position that the letters mode leads to.
    Json playLetters()
    {
        EXPECT_TRUE(host().tap("playMode1"));
        host().runUntil([this] { return !state("entry").is_null(); });
        return state("position");
    }
};

using LanguageRule = OfflineTest;

TEST_F(LanguageRule, FollowsTheDeviceAndTheEdition)
{
    const std::vector<std::array<std::string, 3>> cases{
        {"en", "wobbet", "us"},     {"en-US", "wobbet", "us"},  {"en-AU", "wobbet", "qe"},  {"fr-FR", "wobbet", "us"},
        {"pt-BR", "wobbet", "us"},  {"pt-BR", "tazzle", "bpo"}, {"de-AT", "grommel", "de"}, {"de", "ombrel", "us"},
        {"zh-CN", "grommel", "zh"}, {"zh", "ombrel", "zh"},
    };
    for (const auto& [tag, edition, code] : cases) {
        setup.language = tag;
        config["updateDownloadFolder"] = edition + "updatefiles";
        launch();
        EXPECT_EQ(settings::Language, code) << tag << ' ' << edition;
    }
}

TEST_F(Language, AFirstLaunchInBritishEnglishInstallsItsPackAndPlaysTazzle)
{
    setup.language = "en-GB";
    launchToMenu();
    EXPECT_EQ(playLetters(), "playMode1qe");
    EXPECT_EQ(record()["LanguageDownloaded"], "qe");
    EXPECT_EQ(record()["videosVersionDownloaded"], 2);
    ASSERT_TRUE(stored("assets/hi_there.mp3"));
    EXPECT_EQ(stored("assets/hi_there.mp3"),
              support::readFile(support::builtAssets() / "sound/tazzle/lines/hi_there.mp3"));

    launchToMenu();
    EXPECT_EQ(settings::Language, "qe");
    EXPECT_EQ(services.received("hi_there.mp3").size(), 1U);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Language, WithTheServerDownItPlaysWobbetAndTriesAgainNextTime)
{
    setup.language = "en-GB";
    config["orginaltheURL"] = "https://127.0.0.1:1" + updateBase;
    launchToMenu();
    EXPECT_EQ(playLetters(), "playMode1us");
    EXPECT_EQ(record()["LanguageDownloaded"], "ppp");

    services.connect(setup, config);
    launchToMenu();
    EXPECT_EQ(playLetters(), "playMode1qe");
}

TEST_F(Language, WithNothingNewerOnTheServerAUsDeviceStaysPendingAndClearsItsCachesAgain)
{
    services.put(languagePath("us", "content/assets.xml"), R"(<pack><files version="1"></files></pack>)");
    launchToMenu();
    EXPECT_EQ(settings::Language, "us");
    EXPECT_EQ(record()["LanguageDownloaded"], "ppp");
    EXPECT_EQ(record()["Language"], "us");

    putStored("assets/left.txt", "from an earlier pack");
    settings::b_showUSLanguage = true;
    settings::videosVersion = 5;
    app::mainBase::saveData();
    launch();
    host().run(1s);
    EXPECT_FALSE(settings::b_showUSLanguage);
    EXPECT_EQ(settings::videosVersion, 1);
    EXPECT_FALSE(stored("assets/left.txt"));
}

TEST_F(Language, TheUsOptionHoldsUntilTheDeviceChangesItsLanguage)
{
    setup.language = "en-GB";
    launchToMenu();
    settings::b_showUSLanguage = true;
    app::mainBase::saveData();
    launch();
    EXPECT_EQ(settings::Language, "us");
    EXPECT_TRUE(stored("assets/hi_there.mp3"));

    setup.language = "en-US";
    launchToMenu();
    EXPECT_FALSE(settings::b_showUSLanguage);
    EXPECT_FALSE(stored("assets/hi_there.mp3")) << "the old pack is gone";
    EXPECT_TRUE(stored("assets/alerts.xml")) << "and its deletion has spared the new one";
    EXPECT_EQ(record()["LanguageDownloaded"], "");
    EXPECT_EQ(record()["videosVersion"], 2);
}

}  // namespace
}  // namespace online
