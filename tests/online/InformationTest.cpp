#include "online/OnlineTest.h"

#include "app/playTips/playtipsloader.h"

namespace online {
namespace {

using app::playTips::playtipsloader;

const std::string localPath = "assets/webupdates/info_google.xml";

std::string information(int format, const std::string& version, const std::string& tabs = "<tab id=\"1\"/>")
{
    return "<i xmlFormatVersion=\"" + std::to_string(format) + "\" version=\"" + version + "\">" + tabs + "</i>";
}

std::string terms(const std::string& content, int version)
{
    return "<tab id=\"3\"><name>Terms</name><content>" + content + "</content><version>" + std::to_string(version)
           + "</version></tab>";
}

class Information : public OnlineTest {
public:
    void contentLoaded() { ++contentReports; }

protected:
    Information() { putPackaged(localPath, packaged); }

    /// Makes the loader anew, and lets it hear from the server.
    playtipsloader& load(bool packInstalled = false)
    {
        auto& loader = app::mainBase::theplaytipsloader;
        platform::destroyAndDrop(loader);
        loader = platform::makeOwned<playtipsloader>(packInstalled);
        host().awaitAnswers();
        return *loader;
    }

    void offer(const std::string& text) { services.answerWith("info_google.xml", text); }

    const std::string packaged = information(3, "1");
    int contentReports = 0;
};

TEST_F(Information, AServerCopyIsTakenOnlyWhenNewerAndInTheFormatOfTheLanguage)
{
    const std::vector<std::tuple<std::string, std::string, bool>> cases{
        {"us", information(3, "2"), true},       {"qe", information(2, "2"), true},
        {"us", information(2, "2"), false},      {"qe", information(3, "2"), false},
        {"us", information(3, "1", ""), false},  {"us", information(3, "Infinity"), false},
        {"us", information(3, "2", "<"), false}, {"us", "", false},
    };
    for (const auto& [language, text, taken] : cases) {
        startBare(language);
        offer(text);
        EXPECT_EQ(load().s_previousXML, taken ? text : packaged) << language << text;
        EXPECT_EQ(record()["playTipsText"], taken ? text : packaged);
        EXPECT_EQ(record()["playTipsUpdated"], taken ? 2 : 1);
        EXPECT_EQ(services.received().back().path, languagePath(language, "webupdates/info_google.xml"));
    }
}

TEST_F(Information, ASavedCopyOutlastsAFailingServerAndTheCutOff)
{
    const auto saved = information(3, "2");
    startBare();
    offer(saved);
    load();

    startBare();
    app::mainBase::loadData();
    services.failWith("info_google.xml", 404);
    auto& loader = load();
    EXPECT_EQ(playtipsloader::playTipsText, saved);

    offer(information(3, "3"));
    loader.downloadXML();
    loader.runOutOftimetoLoadedXml("ran out of time");
    host().awaitAnswers();
    EXPECT_EQ(playtipsloader::playTipsText, saved);

    settings::b_showVersionInfo = true;
    settings::b_firstTimeStarted = false;
    loader.downloadXML();
    host().awaitAnswers();
    EXPECT_EQ(settings::playTipsUpdated, 3);
    EXPECT_TRUE(settings::b_firstTimeStarted && playtipsloader::b_resetStartupVariable) << "in the hidden test mode";
}

TEST_F(Information, FallingBackToAnOlderTextLowersTheRecordedVersionSoThatANewerServerCopyIsTaken)
{
    startBare();
    playtipsloader::playTipsText = information(3, "5");
    settings::playTipsUpdated = 5;
    settings::b_clearPlayTips = true;  // so the packaged text, version 1, replaces the saved one
    services.failWith("info_google.xml", 404);
    auto& loader = load();
    EXPECT_EQ(settings::playTipsUpdated, 1);

    const auto between = information(3, "3");
    offer(between);
    loader.downloadXML();
    host().awaitAnswers();
    EXPECT_EQ(playtipsloader::playTipsText, between);
    EXPECT_EQ(record()["playTipsUpdated"], 3);
}

TEST_F(Information, APacksCopyCountsForOtherLanguagesThanUsAndOnlyWhenItCanBeRead)
{
    services.failWith("info_google.xml", 404);
    const auto ofPack = information(2, "1");
    const std::vector<std::array<std::string, 3>> cases{
        {"qe", ofPack, ofPack}, {"us", ofPack, packaged}, {"qe", "", packaged}, {"qe", "<i>", packaged}};
    for (const auto& [language, inStorage, expected] : cases) {
        startBare(language);
        settings::b_clearPlayTips = false;
        playtipsloader::playTipsText = "<before/>";
        putStored(localPath, inStorage);
        EXPECT_EQ(load(true).s_previousXML, expected) << language << inStorage;
        EXPECT_TRUE(playtipsloader::b_loaded);
    }
}

TEST_F(Information, AnIllFormedCopyOfAPackDoesNotCostTheSavedOne)
{
    services.failWith("info_google.xml", 404);
    putStored(localPath, "<i>");
    startBare("qe");
    settings::b_clearPlayTips = false;
    const auto saved = playtipsloader::playTipsText = information(2, "5");
    EXPECT_EQ(load().s_previousXML, saved);
}

TEST_F(Information, TheTermsComeBackWhenTheirVersionRises)
{
    struct Case {
        std::string text;
        int acceptedBefore;
        int acceptedAfter;
        int licenceVersion;
    };
    const std::vector<Case> cases{
        {information(3, "1", terms("New", 3)), 1, 0, 3},
        {information(3, "1", terms("Same", 2)), 1, 1, 2},
        {information(3, "1", terms("Same", 2)), 0, 0, 2},
        {information(3, "1", terms("", 3)), 0, 1, 2},
        {"", 0, 0, 2},
        {"<i><tab", 0, 0, 2},
        {"<i/>", 0, 0, 2},
    };
    startBare();
    auto& loader = load();
    for (const auto& test : cases) {
        loader.s_previousXML = test.text;
        settings::AcceptLicence = test.acceptedBefore;
        settings::licenceVersion = 2;
        loader.loadContent<Information>(this, &Information::contentLoaded);
        EXPECT_EQ(settings::AcceptLicence, test.acceptedAfter) << test.text;
        EXPECT_EQ(settings::licenceVersion, test.licenceVersion) << test.text;
    }
    EXPECT_EQ(contentReports, std::ssize(cases));
    EXPECT_EQ(stored("adImages/file0.html"), "");
    EXPECT_THAT(loader.getAssets("nothing"), testing::MatchesRegex("file:///.*/adImages/file0.html"));
    EXPECT_EQ(loader.getAssets("tab1"), "");
}

TEST_F(Information, AnUnreadablePackagedCopyIsOneErrorAndAcceptsNoTerms)
{
    putPackaged(localPath, "<broken");
    services.failWith("info_google.xml", 404);
    startBare();
    auto& loader = load();
    host().run(10s);
    loader.loadContent<Information>(this, &Information::contentLoaded);
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(localPath)));
    EXPECT_EQ(settings::AcceptLicence, 0);

    launchToMenu();  // which goes on from the page that stands in for the terms
    ASSERT_EQ(settings::AcceptLicence, 1);
    offer(information(3, "2", terms("The real ones", 1)));
    launch();
    host().awaitAnswers();
    awaitMenu();
    EXPECT_EQ(record()["AcceptLicence"], 0);
}

}  // namespace
}  // namespace online
