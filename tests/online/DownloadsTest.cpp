/*
 * Tests fetching single files into a cache, and loading pictures and movies from the pack, the
 * package or a placeholder. The fixture is itself the receiver of the callbacks and writes each
 * outcome into `reports`, which the tests compare after `awaitAnswers` has let pending work
 * finish. Pictures are told apart by width alone.
 */
#include "online/OnlineTest.h"

#include "app/crossCell/updater/contentLoader.h"
#include "app/crossCell/updater/downloader.h"
#include "stage/MovieClip.h"

namespace online {
namespace {

using namespace app::crossCell::updater;
using testing::ElementsAre;

// The width is the mark by which a test recognises which copy was loaded, so copies in different
// places need different widths.
std::string drawing(int width)
{
    const auto size = std::to_string(width);
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 )" + size + R"( 10"><rect width=")" + size
           + R"(" height="10"/></svg>)";
}

class Downloads : public OnlineTest, public downloaderCallback {
public:
    void imageDownloaded(const std::string& /*address*/, const std::string& id) override { reports.push_back(id); }
    void problemError(const std::string& /*message*/, const std::string& id) override { reports.push_back("no " + id); }
    // A failed load comes without a loader, and then the message itself is recorded.
    void contentLoaded(contentLoader* loader, const std::string& message)
    {
        reports.push_back(loader ? "loaded" : message);
    }

protected:
    std::vector<std::string> reports;
};

TEST_F(Downloads, TheCacheIsUsedUnlessForcedAndANewDownloadReplacesARunningOne)
{
    services.put("/us/x.txt", "first");
    services.put("/qe/x.txt", "second");
    startBare();
    downloader download(*this);
    // No report may follow for this one, since the next call on the same downloader takes its
    // place.
    download.download(services.url("/qe/x.txt"), "replaced");
    download.download(services.url("/us/x.txt"), "fetched");
    host().awaitAnswers();
    // The cache goes by the file name: this address differs, but it also ends in x.txt, so the
    // text fetched from the other one is reported at once, without waiting for an answer.
    download.download(services.url("/qe/x.txt"), "cached");
    EXPECT_THAT(reports, ElementsAre("fetched", "cached"));
    EXPECT_EQ(download.getFileContents(), "first");
    EXPECT_EQ(settings::launchNum, 3);

    services.cutAfter("x.txt", 3);
    download.download(services.url("/qe/x.txt"), "cut", true, true);
    host().awaitAnswers();
    // The cut download must not touch the cached copy, which is replaced only once a new one has
    // come whole.
    EXPECT_EQ(stored("adImages/x.txt"), "first");

    services.behave();
    download.download(services.url("/qe/x.txt"), "forced", true, true);
    host().awaitAnswers();
    EXPECT_EQ(stored("adImages/x.txt"), "second");
    EXPECT_THAT(reports, ElementsAre("fetched", "cached", "no cut", "forced"));
}

TEST_F(Downloads, AnAddressThatNamesNoFileIsAProblem)
{
    services.answerWith("", "anything");
    startBare();
    downloader download(*this);
    for (const char* path : {"/x/", "/x/.", "/x/..", "/x/..\\y"}) {
        download.download(services.url(path), "file");
        host().awaitAnswers();
        // Taking the reports out empties them for the next address.
        EXPECT_THAT(std::exchange(reports, {}), ElementsAre("no file")) << path;
        EXPECT_FALSE(download.getFileContents());
    }
    EXPECT_THAT(services.received(), testing::IsEmpty());
}

TEST_F(Downloads, APictureComesFromThePackOrThePackageOrIsThePlaceholder)
{
    constexpr int packaged = 20;
    constexpr int ofPack = 30;
    constexpr int placeholder = 96;
    putPackaged("assets/p.svg", drawing(packaged));
    putStored("assets/p.svg", drawing(ofPack));
    // This file exists and has a width of its own, 40, so getting the placeholder's 96 shows that
    // the path was refused and not merely missing.
    support::writeFile(setup.dataFolder / "outside.svg", drawing(40));
    const std::string storage = "file://" + setup.dataFolder.native() + "/storage/";
    const std::vector<std::tuple<std::string, std::string, int>> cases{
        {"us", "assets/p.svg", packaged},
        {"qe", "assets/p.svg", ofPack},
        {"us", storage + "assets/p.svg", ofPack},
        {"us", storage + "missing.svg", placeholder},
        {"qe", "", placeholder},
        {"qe", "../outside.svg", placeholder},
        {"qe", storage + "../outside.svg", placeholder},
        {"qe", "file://" + setup.dataFolder.native() + "/outside.svg", placeholder},
    };
    startBare();
    for (const auto& [language, path, width] : cases) {
        settings::Language = language;
        // Inside a test `this` has the class that TEST_F derives, so the cast makes the object
        // match the class of the member pointer.
        contentLoader loader(static_cast<Downloads*>(this), &Downloads::contentLoaded);
        loader.loadContent(path, "picture");
        EXPECT_FALSE(loader.getAssets("picture"));
        host().awaitAnswers();
        ASSERT_THAT(std::exchange(reports, {}), ElementsAre("loaded")) << path;
        EXPECT_EQ(loader.getAssets("picture")->width(), width) << language << ' ' << path;
    }

    // The language is still "qe" from the last case, so this copy in the pack is the one read.
    // Unlike a missing picture, an unreadable one reports an error instead of becoming the
    // placeholder.
    putStored("assets/p.svg", "no picture");
    contentLoader loader(static_cast<Downloads*>(this), &Downloads::contentLoaded);
    loader.loadContent("assets/p.svg", "picture");
    loader.loadContent("assets/ovintros/ov_logo.movie", "movie", true);
    host().awaitAnswers();
    // Both loads run at once, so their reports may come in either order.
    EXPECT_THAT(reports, testing::UnorderedElementsAre(testing::StartsWith("downloader:ioErrorHandler: "), "loaded"));
    EXPECT_TRUE(std::dynamic_pointer_cast<stage::MovieClip>(loader.getAssets("movie")));
}

}  // namespace
}  // namespace online
