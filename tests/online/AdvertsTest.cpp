#include "online/OnlineTest.h"

#include "app/crossCell/updater/updatingCrossSells.h"
#include "app/resizeForAndroid.h"

namespace online {
namespace {

using namespace app::crossCell::updater;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string listName = "mivo_ios.xml";
const std::string localPath = "assets/webupdates/" + listName;

std::string advert(const std::string& id)
{
    std::string sizes;
    for (const std::string size : {"2", "1", "3"}) {
        sizes += "<imageSize size=\"" + size + "\"><thumbImage>" + id + size + "s.png</thumbImage><largeImage>" + id
                 + size + "l.png</largeImage></imageSize>";
    }
    return "<ad id=\"" + id + "\"><link>https://site.test/</link>" + sizes + "</ad>";
}

std::string list(int version, const std::string& adverts, int format = 2)
{
    return "<ads version=\"" + std::to_string(version) + "\" xmlFormatVersion=\"" + std::to_string(format) + "\">"
           + adverts + "</ads>";
}

struct Panel : crossSellCallback {
    void adAssetsLoaded() override { ++loaded; }
    void problemLoading() override { ++problems; }
    int loaded = 0;
    int problems = 0;
};

class Adverts : public OnlineTest {
protected:
    Adverts() { services.answerWith(".png", "a picture"); }

    /// A new process, up to the moment when its list has heard from the server.
    updatingCrossSells& start()
    {
        begin();
        host().awaitAnswers();
        return *app::mainBase::theupdatingCrossSells;
    }

    void begin()
    {
        startBare();
        app::mainBase::loadData();
        app::resizeForAndroid::b_AndroidLabel = "android1";
        app::mainBase::theupdatingCrossSells = platform::makeOwned<updatingCrossSells>();
    }

    void offer(const std::string& text) { services.answerWith(listName, text); }

    static std::vector<std::string> ready()
    {
        std::vector<std::string> ids;
        for (const auto& record : app::mainBase::theupdatingCrossSells->getAdsLoaded())
            ids.push_back(record->id);
        return ids;
    }
};

TEST_F(Adverts, AreFetchedAndCachedOnlyWhenSwitchedOn)
{
    launchToMenu();
    EXPECT_THAT(services.received(listName), IsEmpty());
    EXPECT_THAT(services.received(".svg"), IsEmpty());

    config["b_disableCrossSells"] = false;
    launch();
    host().awaitAnswers();  // however slow the machine, the menu cuts nothing off
    awaitMenu();
    const auto pictures = services.received(".svg");
    EXPECT_EQ(pictures.size(), 8U);
    for (const auto& picture : pictures)
        EXPECT_TRUE(stored("adImages/" + std::filesystem::path(picture.path).filename().native())) << picture.path;
    EXPECT_EQ(record()["adUpdated"], 2);
    EXPECT_EQ(ready().size(), 4U);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Adverts, OnlyANewerListInFormatTwoFetchesItsPicturesAgain)
{
    offer(list(2, advert("a")));
    start();
    EXPECT_TRUE(stored("adImages/a1s.png") && stored("adImages/a1l.png"));

    for (const auto& notTaken : {list(2, advert("b")), list(9, advert("b"), 3)}) {
        offer(notTaken);
        start();
        EXPECT_THAT(ready(), ElementsAre("a"));
        EXPECT_EQ(services.received(".png").size(), 2U);
    }

    offer(list(3, advert("b") + advert("a")));
    start();
    EXPECT_THAT(ready(), ElementsAre("b", "a"));
    EXPECT_EQ(services.received(".png").size(), 6U);
    EXPECT_EQ(record()["adUpdated"], 3);
}

TEST_F(Adverts, AListOfAnotherFormatIsNotTakenEvenWithoutASavedOne)
{
    offer(list(9, advert("b"), 3));
    start();
    EXPECT_THAT(ready(), testing::AllOf(testing::SizeIs(4), testing::Each(testing::StartsWith("init_"))));
    EXPECT_THAT(services.received(".png"), IsEmpty());
    EXPECT_EQ(record()["adUpdated"], 1);
}

TEST_F(Adverts, TheCutOffOffersThePackagedOnesAndRefreshesForTheNextStart)
{
    services.failWith(listName, 500);
    auto& adverts = start();
    EXPECT_THAT(ready(), IsEmpty());

    offer(list(2, advert("a")));
    adverts.runOutOftimetoLoadedXml("no time");
    EXPECT_FALSE(adverts.problemDownloadingXML);
    host().awaitAnswers();
    EXPECT_THAT(ready(), testing::AllOf(testing::SizeIs(4), testing::Each(testing::StartsWith("init_"))));
    EXPECT_EQ(record()["adXmlText"], list(2, advert("a")));

    Panel panel;
    const auto first = adverts.getAdsLoaded().at(0);
    adverts.loadImagesForAd(first->id, &panel);
    host().awaitAnswers();
    EXPECT_EQ(panel.loaded, 1);
    const auto holder = std::make_shared<stage::MovieClip>();
    first->adSmallImage(holder);
    first->adLargeImage(holder);
    EXPECT_EQ(holder->numChildren(), 2);
    adverts.loadImagesForAd(first->id + "_large", &panel);
    EXPECT_EQ(panel.loaded, 2) << "loaded pictures are reported at once";
    first->unloadChildren();
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_EQ(panel.problems, 0);
}

TEST_F(Adverts, OneWhoseIdEndsLikeAPicturesIsLoadedLikeAnyOther)
{
    services.answerWith(".png", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"/>)");
    offer(list(2, advert("toy") + advert("toy_small")));
    auto& adverts = start();
    ASSERT_THAT(ready(), ElementsAre("toy", "toy_small"));

    Panel panel;
    adverts.loadImagesForAd("toy_small", &panel);
    host().awaitAnswers();
    EXPECT_EQ(panel.loaded, 1);
    EXPECT_TRUE(adverts.getAdsLoaded().back()->imageLargeAdAsset);
}

TEST_F(Adverts, AListWithNothingToWaitForDoesNotHoldTheMenuBack)
{
    services.failWith(listName, 404);
    for (const auto& local : {list(1, ""), list(1, advert("notPackaged")), std::string("<broken"), std::string()}) {
        putRecord({});
        if (local.empty())
            removePackaged(localPath);
        else
            putPackaged(localPath, local);
        auto& adverts = start();
        EXPECT_TRUE(updatingCrossSells::b_loaded);
        adverts.runOutOftimetoLoadedXml("no time");
        EXPECT_FALSE(adverts.problemDownloadingXML) << local;
        EXPECT_THAT(ready(), IsEmpty());
    }
}

TEST_F(Adverts, AFailingPictureHasTheListReadAgainOnlyOnce)
{
    offer(list(2, advert("a") + advert("b")));
    services.failWith("a1s.png", 404);
    const auto& adverts = start();
    host().run(10s);
    EXPECT_EQ(services.received("a1s.png").size(), 2U);
    EXPECT_FALSE(adverts.problemDownloadingXML);
    EXPECT_THAT(ready(), ElementsAre("b"));
    EXPECT_EQ(settings::adUpdated, 1);
}

std::string manyAdverts(int count)
{
    std::string adverts;
    for (int index = 0; index < count; ++index)
        adverts += advert("ad" + std::to_string(index));
    return list(2, adverts);
}

TEST_F(Adverts, PicturesComeAFewAtATime)
{
    offer(manyAdverts(12));
    for (int index = 0; index < 12; ++index) {
        for (const char* size : {"1s", "1l"})
            services.put("/qvoupdate/infant/ad" + std::to_string(index) + size + ".png", "a picture");
    }
    services.stall(".png");
    begin();
    ASSERT_TRUE(awaitRequests(".png", updateManager::MOST_AT_ONCE));
    host().run(1s);
    EXPECT_EQ(services.received(".png").size(), updateManager::MOST_AT_ONCE);

    services.behave();
    host().run(10s);
    EXPECT_EQ(services.received(".png").size(), 24U);
    EXPECT_EQ(ready().size(), 12U);
}

// Neither one picture nor a whole list of them can take more than its share of the memory and of the disk.
TEST_F(Adverts, EachPictureAndTheirSetHaveACeiling)
{
    struct Case {
        const char* shape;
        std::uint64_t pictureSize;
        int adverts;
    };
    const std::vector<Case> cases{
        {"one picture too large", updateManager::LARGEST_PICTURE + 1, 1},
        {"together too large", updateManager::LARGEST_PICTURE - 1, 12},
    };
    const auto cache = setup.dataFolder / "storage/adImages";
    for (const auto& [shape, pictureSize, adverts] : cases) {
        SCOPED_TRACE(shape);
        std::filesystem::remove_all(cache);
        services.answerWith(".png", std::string(pictureSize, 'p'));
        offer(manyAdverts(adverts));
        start();
        host().run(10s);
        std::uint64_t saved = 0;
        std::error_code noCache;
        for (const auto& file : std::filesystem::directory_iterator(cache, noCache))
            saved += file.path().extension() == ".png" ? file.file_size() : 0;
        EXPECT_LE(saved, updateManager::LARGEST_SET);
        EXPECT_LT(ready().size(), static_cast<std::size_t>(adverts));
        EXPECT_EQ(settings::adUpdated, 1);
    }
}

TEST_F(Adverts, AStalledPictureHoldsTheMenuBackOnlyForAWhile)
{
    services.failWith(listName, 404);
    services.stall(".png");
    putPackaged(localPath, list(2, advert("a")));
    auto& adverts = start();
    adverts.runOutOftimetoLoadedXml("no time");
    host().skip(4s);
    EXPECT_TRUE(adverts.problemDownloadingXML);
    host().skip(1s);
    EXPECT_FALSE(adverts.problemDownloadingXML);
}

TEST_F(Adverts, TheStartUpWaitsForThemBeforeTheMenuAndThenBuildsItOnce)
{
    config["b_disableCrossSells"] = false;
    services.failWith(listName, 404);
    services.stall(".png");
    putPackaged(localPath, list(2, advert("a")));
    launch();
    ASSERT_TRUE(runUntil("position", "preloadmommyMenu1"));
    host().run(4s);
    EXPECT_EQ(state("position"), "preloadmommyMenu1");

    ASSERT_TRUE(runUntil("position", "mommyMenu1", 2s));
    awaitMenu();
    const auto button = host().find("playMode1");
    const auto refreshes = services.received("info_google.xml").size();
    host().run(1s);
    EXPECT_EQ(host().find("playMode1"), button) << "a menu that is built again has new buttons";
    EXPECT_EQ(services.received("info_google.xml").size(), refreshes) << "the way to the menu is taken once";
}

}  // namespace
}  // namespace online
