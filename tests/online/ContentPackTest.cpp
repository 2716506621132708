/*
 * Runs the content pack's update check against a test server, either inside a launched app or by
 * itself through `startBare` and `runCheck`, and judges it by the reported code, the stored files
 * and the recorded version. A test publishes a list and its files, sets how the server or `faults`
 * misbehave, and runs the check, often a second time with the trouble lifted. A download is kept
 * under its name plus "dup" and takes its real name in the install that follows the last download.
 * Requests, stored files and versions carry over between runs of one test, so the order of steps
 * matters.
 */
#include "online/FaultyFiles.h"
#include "online/OnlineTest.h"

#include "app/CustomEvent.h"
#include "app/checkUpdate.h"
#include "platform/Device.h"
#include "platform/Stores.h"
#include "support/SilentHost.h"

#include <set>

namespace online {
namespace {

namespace fs = std::filesystem;
using app::checkUpdate;
using testing::ElementsAre;
using testing::IsEmpty;
using Pack = std::vector<std::pair<std::string, std::string>>;
using Kind = support::SilentHost::Kind;

// The order and the sizes both matter. Files are fetched in turn, so a fault at the second finds
// one whole download before it and one not yet begun after it. The sizes 100, 300 and 0 add up to
// 400, and the last covers a file without any bytes.
const Pack threeFiles{
    {"assets/a.bin", std::string(100, 'a')}, {"assets/deep/b.bin", std::string(300, 'b')}, {"assets/empty.bin", ""}};

// Nothing is escaped, so a test can put character references, broken bytes or whole elements into
// a name, and text that is no number into a size.
std::string entry(const std::string& filename, const std::string& size = "1")
{
    return "<file><filename>" + filename + "</filename><size>" + size + "</size></file>";
}

// The version is text because some tests need one that is no finite number. The default of 2 is
// newer than the 1 that stands for no installed pack, so such a list is acted on.
std::string list(const std::string& entries, const std::string& version = "2")
{
    return "<pack><files version=\"" + version + "\">" + entries + "</files></pack>";
}

class ContentPack : public OnlineTest {
protected:
    ContentPack()
    {
        // The wrapper follows later changes to `faults`, which is how tests switch a fault on or
        // off between two runs without a restart.
        setup.wrapFiles = [this](platform::Files& real) { return std::make_unique<FaultyFiles>(real, faults); };
    }
    // Members of this class are destroyed before the base class's destructor runs, so the app has
    // to stop here, while the `faults` that its file wrapper uses still exists.
    ~ContentPack() override { shutDown(); }

    void publishList(const std::string& text) { services.put(languagePath("us", "content/assets.xml"), text); }

    // Declares the true size of each file. Tests that need a wrong or absent size put the files on
    // the server themselves and call `publishList`.
    void publish(const Pack& pack, const std::string& version = "2")
    {
        std::string entries;
        for (const auto& [name, bytes] : pack) {
            services.put(languagePath("us", "content/" + name), bytes);
            entries += entry(name, std::to_string(bytes.size()));
        }
        publishList(list(entries, version));
    }

    struct Run {
        std::shared_ptr<checkUpdate> check;
        std::vector<int> codes;
        platform::Handle listener;
    };

    /// A run of the check by itself, from that update server.
    static std::unique_ptr<Run> startCheck(const std::string& server)
    {
        auto run = std::make_unique<Run>();
        run->check = std::make_shared<checkUpdate>(server + "wobbetupdatefiles/us/content/", "assets.xml");
        // The listener keeps a pointer to `codes`, so a Run must not move once it listens.
        // Returning it by unique_ptr keeps its address.
        run->listener = run->check->listen(checkUpdate::FINISHED, [codes = &run->codes](stage::Event& event) {
            codes->push_back(dynamic_cast<app::CustomEvent&>(event).param());
        });
        return run;
    }

    /// One run of the check by itself, which must report exactly once.
    int runCheck()
    {
        const auto run = startCheck(settings::theURL);
        host().runUntil([&run] { return !run->codes.empty(); });
        // Goes on past the first report for longer than the list's 30 second limit, so that a
        // second report would still be caught and turn the result into -1.
        host().run(31s);
        return run->codes.size() == 1 ? run->codes.front() : -1;
    }

    /// Launches the app, and holds the download of `threeFiles` halfway through its second file.
    void launchIntoDownload()
    {
        publish(threeFiles);
        services.stallAfter("b.bin", 150);
        launch();
        // Waits for the bytes on disk, 150 of 300, and not just for the request. A failed ASSERT
        // leaves only this helper; the calling test carries on.
        ASSERT_TRUE(host().runUntil([this] { return stored("assets/deep/b.bindup") == std::string(150, 'b'); }));
    }

    [[nodiscard]] std::set<std::string> filesBelow(const fs::path& top) const
    {
        std::set<std::string> found;
        std::error_code noSuchFolder;
        // With an error code the iterator of a missing folder is simply at its end, so a pack that
        // was never installed gives an empty set instead of an exception.
        for (const auto& file : fs::recursive_directory_iterator(top, noSuchFolder)) {
            if (!file.is_directory())
                found.insert(file.path().lexically_relative(top));
        }
        return found;
    }

    [[nodiscard]] std::set<std::string> packFiles() const { return filesBelow(setup.dataFolder / "storage/assets"); }

    void expectInstalled(const Pack& pack)
    {
        for (const auto& [name, bytes] : pack)
            EXPECT_EQ(stored(name), bytes) << name;
        // The count catches what the loop cannot see: leftover downloads and files of an older
        // pack.
        EXPECT_EQ(packFiles().size(), pack.size());
    }

    void expectAlertAndThenMenu(const std::string& message)
    {
        ASSERT_TRUE(runUntil("alert", message));
        EXPECT_EQ(host().alert()->title, "");
        EXPECT_THAT(host().alert()->buttons, ElementsAre("OK"));
        host().pressAlertButton(0);
        expectMenuWithoutPack();
    }

    // Reaching the menu is not enough. Version 1 and the absence of the first file show that
    // nothing was installed, even in runs where that file had been downloaded whole.
    void expectMenuWithoutPack()
    {
        EXPECT_TRUE(runUntil("position", "mommyMenu1"));
        EXPECT_FALSE(host().alert());
        EXPECT_EQ(record()["videosVersion"], 1);
        EXPECT_FALSE(stored("assets/a.bin"));
    }

    FileFaults faults;
};

TEST_F(ContentPack, InstallsBehindItsBarAndOnlyOnce)
{
    launchIntoDownload();
    const auto indicator = host().find("mcIndicator");
    ASSERT_TRUE(indicator);
    // The bar is moved left by the part still to come. The first file's 100 bytes and 150 of the
    // second make 250 of 400, or 0.625, so it stands 0.375 of its width to the left of its full
    // position.
    EXPECT_DOUBLE_EQ(indicator->x(), indicator->width() * (0.625 - 1));
    EXPECT_FALSE(stored("assets/a.bin")) << "nothing is installed before the last download";
    host().skip(31s);  // longer than the list may take

    services.behave();
    ASSERT_TRUE(runUntil("position", "mommyMenu1"));
    expectInstalled(threeFiles);
    EXPECT_EQ(record()["videosVersion"], 2);
    EXPECT_THAT(services.received("a.bin").at(0).query, testing::MatchesRegex("r=0\\.[0-9]+"));

    launchToMenu();
    // Both counts cover the two launches together: the list is asked for each time, but the second
    // launch finds the same version and fetches no file again.
    EXPECT_EQ(services.received("assets.xml").size(), 2U);
    EXPECT_EQ(services.received(".bin").size(), threeFiles.size());
    expectInstalled(threeFiles);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ContentPack, ADownloadedMovieReplacesThePackagedOne)
{
    auto menu = Json::parse(*support::readFile(support::builtAssets() / "settings.movie"));
    menu["symbols"]["badge"] = {{"type", "rect"}, {"box", {0, 0, 20, 20}}, {"color", "#ff0000"}};
    // The badge is hung into the root symbol of an otherwise working movie, so finding its name
    // proves that the downloaded copy was loaded.
    menu["symbols"][menu["root"].get<std::string>()]["layers"].push_back(
        Json::array({{{"symbol", "badge"}, {"name", "fromThePack"}}}));
    publish({{"assets/settings.movie", menu.dump()}});
    launchToMenu();
    EXPECT_TRUE(host().find("fromThePack"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ContentPack, CancelDeletesEveryTemporaryFile)
{
    launchIntoDownload();
    // This is put there while the second file is stalled, so this run has not reached the third
    // one. Cancelling must clear the leftover as well, not just the downloads that the run itself
    // began.
    putStored("assets/empty.bindup", "left by an earlier run");
    ASSERT_TRUE(host().tap("mcCancel"));
    expectMenuWithoutPack();
    EXPECT_THAT(packFiles(), IsEmpty());
    EXPECT_EQ(record()["LanguageDownloaded"], "ppp") << "it was the cancel button, not the skip button beneath it";
}

TEST_F(ContentPack, ASkippedCheckDownloadsNothingMore)
{
    publish(threeFiles);
    services.stall("assets.xml");
    launch();
    ASSERT_TRUE(awaitRequests("assets.xml", 1));
    ASSERT_TRUE(host().tap("mcCancel"));
    // The list can now be answered and the clock passes its limit, so a check that outlived the
    // skip would get its chance to fetch files or raise an alert.
    services.behave();
    host().run(31s);
    expectMenuWithoutPack();
    EXPECT_THAT(services.received(".bin"), IsEmpty());
    EXPECT_EQ(record()["LanguageDownloaded"], "");
}

TEST_F(ContentPack, EachFailureShowsItsAlertAndLeadsToTheMenu)
{
    publish(threeFiles);
    // One byte short of the 300 is enough to fail, after the first file has already come whole.
    services.cutAfter("b.bin", 299);
    launch();
    expectAlertAndThenMenu("Download incomplete");
    EXPECT_THAT(packFiles(), IsEmpty()) << "the file that came whole goes with the run";

    services.stall("assets.xml");
    launch();
    ASSERT_TRUE(runUntil("position", "update"));
    // The request goes out at an unknown moment between these two readings. One millisecond before
    // the earliest possible deadline there must be no alert, and one millisecond after the latest
    // there must be one.
    const auto beforeRequest = platform::now();
    ASSERT_TRUE(awaitRequests("assets.xml", 2));
    const auto afterRequest = platform::now();
    host().skip(beforeRequest + 30s - 1ms - platform::now());
    EXPECT_FALSE(host().alert());
    host().skip(afterRequest + 30s + 1ms - platform::now());
    ASSERT_TRUE(host().alert());
    expectAlertAndThenMenu("Internet connection timed out.");

    // An error status for the list is the quiet failure among these: the menu follows without any
    // alert to press away.
    services.failWith("assets.xml", 500);
    launch();
    expectMenuWithoutPack();

    services.behave();
    faults.freeSpace = 0;
    launch();
    expectAlertAndThenMenu("Not Enough Storage for updates.");

    config["theURL"] = "no address/";
    launch();
    expectAlertAndThenMenu("Error accessing updates");

    // This case comes last because the cases before it need a server that still accepts
    // connections.
    services.stop();
    launch();
    expectAlertAndThenMenu("Internet Unreachable");
}

TEST_F(ContentPack, OnceEveryFileHasComeTheCancelButtonIsTooLate)
{
    setup.jobTime = [] { return platform::Milliseconds{1000}; };  // a slow disk: the pack takes a while to be safe
    publish(threeFiles);
    launch();
    ASSERT_TRUE(awaitRequests("empty.bin", 1));
    // All downloads have now arrived, but the slowed disk jobs keep the install unfinished. The
    // tap falls into that gap and must not undo a pack that is already being put in place.
    host().awaitAnswers();
    ASSERT_TRUE(host().tap("mcCancel"));
    ASSERT_TRUE(runUntil("position", "mommyMenu1"));
    expectInstalled(threeFiles);
    EXPECT_EQ(record()["videosVersion"], 2);
}

TEST_F(ContentPack, OnlyANewerPackShowsThePanelEvenWhenItIsEmpty)
{
    setup.jobTime = [] {
        return platform::Milliseconds{1000};
    };  // which holds the panel up while the pack is made safe
    publishList(list("", "2.5"));
    // The first launch raises the recorded version from 1 to 2.5. The second meets the same list,
    // now no newer, so no panel may appear. The request count is cumulative, hence 1 and then 2.
    for (const bool b_newer : {true, false}) {
        launch();
        ASSERT_TRUE(awaitRequests("assets.xml", b_newer ? 1 : 2));
        host().awaitAnswers();
        EXPECT_EQ(host().find("mcIndicator") != nullptr, b_newer);
        ASSERT_TRUE(runUntil("position", "mommyMenu1"));
        EXPECT_FALSE(host().alert());
        EXPECT_EQ(record()["videosVersion"], 2.5);
    }
}

TEST_F(ContentPack, AServerThatIsNotTrustedIsToldNothing)
{
    // Without a CA file the server's certificate cannot be verified, so the run has to end before
    // even the request for the list is sent.
    setup.caFile.clear();
    startBare();
    EXPECT_EQ(runCheck(), checkUpdate::LIST_ERROR);
    EXPECT_THAT(services.received(), IsEmpty());
}

// The clock follows real time while a request is under way, so this takes half a minute.
TEST_F(ContentPack, OnlyTheListHasATimeOutAtWhicheverStageItsConnectionStalls)
{
    const support::SilentHost accepting(Kind::accepts);
    const support::SilentHost unconnectable(Kind::neverConnects);
    startBare();

    // The three checks differ in where they stall: at the probe of `orginaltheURL`, while waiting
    // for the list's answer, and while connecting for the list. The setting is changed between the
    // starts, so each check has to take it up as it starts.
    settings::orginaltheURL = unconnectable.url(updateBase);
    const auto probing = startCheck(accepting.url(updateBase));
    settings::orginaltheURL = accepting.url(updateBase);  // which can be reached, though it never answers
    const auto unanswered = startCheck(accepting.url(updateBase));
    const auto unconnected = startCheck(unconnectable.url(updateBase));

    const auto begun = platform::now();
    ASSERT_TRUE(host().runUntil([&] { return !unanswered->codes.empty() && !unconnected->codes.empty(); }));
    EXPECT_GE(platform::now() - begun, 30s);
    EXPECT_THAT(unanswered->codes, ElementsAre(checkUpdate::TIMED_OUT));
    EXPECT_THAT(unconnected->codes, ElementsAre(checkUpdate::TIMED_OUT));
    EXPECT_THAT(probing->codes, IsEmpty()) << "a probe that stalls waits for the skip button";
    // This check has no deadline that would end it, so the test ends it.
    probing->check->destroy();
}

// A file without a declared size may come as large as any file that the app reads.
TEST_F(ContentPack, NeedsMoreRoomThanItsSizeAndTenMebibytes)
{
    const std::uint64_t undeclared = platform::Files::largestRead;
    // The first list needs 100 + 300 + 0 = 400 bytes. In the second, an empty size and one that is
    // no number each count as the largest read, which gives 100 plus twice that.
    const std::vector<std::pair<std::string, std::uint64_t>> cases{
        {list(entry("assets/a.bin", "100") + entry("assets/deep/b.bin", "300") + entry("assets/empty.bin", "0")), 400},
        {list(entry("assets/a.bin", "100") + entry("assets/deep/b.bin", "") + entry("assets/empty.bin", "none")),
         100 + 2 * undeclared},
    };
    startBare();
    for (const auto& [text, room] : cases) {
        SCOPED_TRACE(text);
        for (const auto& [name, bytes] : threeFiles)
            services.put(languagePath("us", "content/" + name), bytes);
        publishList(text);
        // The case before this one ended with version 2 installed, and the same version would not
        // be fetched again.
        settings::videosVersion = 1;
        // The margin is 10 * 1024 * 1024 bytes, and the comparison is strict: for the first list
        // 10,486,160 free bytes are refused and 10,486,161 suffice.
        faults.freeSpace = room + 10'485'760;
        putStored("assets/a.bindup", "left by a killed run");
        EXPECT_EQ(runCheck(), checkUpdate::NOT_ENOUGH_SPACE);
        EXPECT_THAT(packFiles(), IsEmpty()) << "leftovers make way before the room is measured";
        ++*faults.freeSpace;
        EXPECT_EQ(runCheck(), checkUpdate::DONE);
        expectInstalled(threeFiles);
        fs::remove_all(setup.dataFolder / "storage/assets");
    }
}

TEST_F(ContentPack, InTestModeOnlyTheProbeGoesToTheProductionHost)
{
    publish(threeFiles);
    startBare();
    settings::theURL = config["testURL"];
    {
        const support::SilentHost production(Kind::refuses);
        settings::orginaltheURL = production.url(updateBase);
        EXPECT_EQ(runCheck(), checkUpdate::UNREACHABLE);
    }
    // This host accepts a connection but gives no answer, and the run still succeeds, so being
    // able to connect is all that the probe asks for. The four requests are the list and three
    // files; the unreachable run before added none.
    const support::SilentHost production(Kind::accepts);
    settings::orginaltheURL = production.url(updateBase);
    EXPECT_EQ(runCheck(), checkUpdate::DONE);
    const auto requests = services.received();
    ASSERT_EQ(requests.size(), 4U);
    EXPECT_EQ(requests.front().path, "/test" + languagePath("us", "content/assets.xml"));
    EXPECT_EQ(requests.back().path, "/test" + languagePath("us", "content/assets/empty.bin"));
}

TEST_F(ContentPack, AHostileListFetchesAndWritesNothing)
{
    const auto good = entry("assets/a.bin");
    // A good entry beside a bad one shows that one bad name stops the whole list. Some names clash
    // only with each other: "assets/a.bindup" is where a.bin is downloaded to, and "assets/x"
    // cannot be both file and folder. The large sizes must not wrap: 4294967295 + 2 would be 1 in
    // 32 bits, and twice 9223372036854775808 would be 0 in 64.
    const std::vector<std::pair<std::string, int>> cases{
        {list(good + entry("../stores/appinfo.json")), 0},
        {list(good + entry("assets/../../escaped")), 0},
        {list(good + entry(folder.path / "escaped")), 0},
        {list(good + entry("assets\\..\\escaped")), 0},
        {list(good + entry("assets/a&#10;b")), 0},
        {list(good + entry("")), 0},
        {list(entry("assets/a.bindup") + good), 0},
        {list(good + entry("assets")), 0},
        {list(good + entry("adImages/info_google.xml")), 0},
        {list(entry("assets/x") + entry("assets/x/y")), 0},
        {list(entry("assets/x/y") + entry("assets/x")), 0},
        {list(entry("assets/a.bindup/c") + good), 0},
        {list(good + "<file><size>1</size><filename>assets/\xff.bin</filename></file>"), 0},
        {list(good, "Infinity"), 0},
        {list(good, "1e999"), 0},
        {list(good, "soon"), 0},
        {list(good, "1"), 0},
        {"<pack><files version=\"2\">" + good, 0},
        {list(good) + "<second/>", 0},
        {"", 0},
        {list(entry("assets/a.bin", "4294967295") + entry("assets/b.bin", "2")), 5},
        {list(entry("assets/a.bin", "9223372036854775808") + entry("assets/b.bin", "9223372036854775808")), 5},
        {list(entry("assets/a.bin", "1e300")), 5},
    };
    startBare();
    faults.freeSpace = 1U << 30U;
    // The snapshot covers the whole test folder, not just the pack's, so a file that escaped to a
    // neighbouring folder would show as well.
    const auto before = filesBelow(folder.path);
    for (const auto& [text, code] : cases) {
        publishList(text);
        EXPECT_EQ(runCheck(), code) << text;
    }
    EXPECT_EQ(services.received().size(), cases.size()) << "only the lists";
    EXPECT_EQ(filesBelow(folder.path), before);
    EXPECT_EQ(settings::videosVersion, 1);

    publishList(cases.front().first);
    launch();
    expectMenuWithoutPack();
}

// A proxy or an early close can cut a file short and still send an honest length; a server can send more than the list
// declares, or send without end. Each is a failed download that leaves the old pack as it was.
TEST_F(ContentPack, AFileOfAnotherSizeThanDeclaredFailsTheRunAndInstallsNothing)
{
    struct Case {
        const char* shape;
        std::string declared;  // of "assets/deep/b.bin", which has 300 bytes
        bool b_withoutEnd;
    };
    // The file has 300 bytes, so declaring 301 makes it too short and 299 too long. An endless
    // body must be stopped both by a declared size and without one.
    const std::vector<Case> cases{
        {"shorter, with its own length", "301", false},
        {"longer, with its own length", "299", false},
        {"without end", "300", true},
        {"without end, and no size declared", "", true},
    };
    startBare();
    faults.freeSpace = 1U << 30U;
    for (const auto& [shape, declared, b_withoutEnd] : cases) {
        SCOPED_TRACE(shape);
        for (const auto& file : threeFiles)
            putStored(file.first, "old");
        // Clears the endless answer of the case before, which would otherwise still be in force.
        services.behave();
        if (b_withoutEnd)
            services.sendWithoutEnd("b.bin");
        for (const auto& [name, bytes] : threeFiles)
            services.put(languagePath("us", "content/" + name), bytes);
        publishList(
            list(entry("assets/a.bin", "100") + entry("assets/deep/b.bin", declared) + entry("assets/empty.bin", "0")));

        EXPECT_EQ(runCheck(), checkUpdate::INCOMPLETE);
        EXPECT_EQ(settings::videosVersion, 1);
        for (const auto& file : threeFiles)
            EXPECT_EQ(stored(file.first), "old");
        EXPECT_THAT(packFiles(), ElementsAre("a.bin", "deep/b.bin", "empty.bin")) << "no download is left";
        EXPECT_TRUE(services.received("empty.bin").empty());
    }
    services.behave();
    publish(threeFiles);
    EXPECT_EQ(runCheck(), checkUpdate::DONE);
    expectInstalled(threeFiles);
}

TEST_F(ContentPack, AFailedWriteLeavesNoDownloadBehind)
{
    publish(threeFiles);
    startBare();
    faults.refuses = [calls = 0](const std::string& path) mutable {
        // The path is compared first, so `calls` counts only operations on this one file. Just the
        // fourth is refused; later ones succeed, which lets the run clean up after itself.
        return path == "assets/deep/b.bindup" && ++calls == 4;  // after clearing, removing and starting it
    };
    EXPECT_EQ(runCheck(), checkUpdate::INCOMPLETE);
    EXPECT_THAT(packFiles(), IsEmpty());
    faults = {};
    EXPECT_EQ(runCheck(), checkUpdate::DONE);
    expectInstalled(threeFiles);
}

TEST_F(ContentPack, ADownloadThatCannotBeRemovedKeepsNoOtherBehind)
{
    publish(threeFiles);
    services.cutAfter("b.bin", 299);
    startBare();
    const fs::path cut = setup.dataFolder / "storage/assets/deep/b.bindup";
    // The first download cannot be removed as long as the second one's exists. A cleanup that gave
    // up at the first refusal would leave both; one that goes on leaves a.bindup alone, for the
    // next run to clear.
    faults.refuses = [cut](const std::string& path) { return path == "assets/a.bindup" && fs::exists(cut); };
    EXPECT_EQ(runCheck(), checkUpdate::INCOMPLETE);
    EXPECT_THAT(packFiles(), ElementsAre("a.bindup"));
    faults = {};
    services.behave();
    EXPECT_EQ(runCheck(), checkUpdate::DONE);
    expectInstalled(threeFiles);
}

// A disk that refuses everything from some moment on leaves what a kill at that moment leaves.
TEST_F(ContentPack, WhereverTheDiskFailsNoFileIsHalfInstalledAndTheNextRunMendsIt)
{
    publish(threeFiles);
    startBare();
    int failures = 0;
    // Each round lets one more file operation through than the last, until a run has enough to
    // finish. The version and the old files are put back every time, because the mending run has
    // installed version 2.
    for (;; ++failures) {
        settings::videosVersion = 1;
        for (const auto& file : threeFiles)
            putStored(file.first, "old");
        // Lets exactly `failures` operations pass: with 2, the counter reads 2 and 1 for those
        // that pass, then 0 and below for all that are refused.
        faults.refuses = [allowed = failures](const std::string&) mutable { return allowed-- <= 0; };
        const int code = runCheck();
        if (code == checkUpdate::DONE)
            break;
        ASSERT_EQ(code, checkUpdate::INCOMPLETE);
        EXPECT_EQ(settings::videosVersion, 1);
        for (const auto& [name, bytes] : threeFiles)
            EXPECT_THAT(stored(name), testing::AnyOf("old", bytes)) << name << " after " << failures;

        faults = {};
        ASSERT_EQ(runCheck(), checkUpdate::DONE);
        expectInstalled(threeFiles);
    }
    // Five steps for three files would be 15, but the empty file has no bytes to fill in, which
    // leaves 14 as the least.
    EXPECT_GE(failures, 14) << "removing, starting, filling, syncing and renaming each file";
    expectInstalled(threeFiles);
}

// Once the first file is in place, the downloads are the only copy of the rest of the pack; meanwhile the files are a
// mix of two packs, which must not pass for the old one.
TEST_F(ContentPack, AnInstallThatFailsIsFinishedByTheNextRunWithoutDownloadingAgain)
{
    publish(threeFiles);
    startBare();
    for (const auto& file : threeFiles)
        putStored(file.first, "old");
    // Neither the packaged 1 nor the new 2, so that falling back to 1 can be told from leaving the
    // version alone.
    settings::videosVersion = 1.5;
    // Refuses the final name and not the download's, so all three files arrive and the first is
    // installed before the run fails.
    faults.refuses = [](const std::string& path) { return path == "assets/deep/b.bin"; };
    EXPECT_EQ(runCheck(), checkUpdate::INCOMPLETE);
    EXPECT_EQ(stored("assets/a.bin"), threeFiles.front().second);
    EXPECT_EQ(settings::videosVersion, 1) << "the packaged content serves";
    EXPECT_EQ(record()["videosVersion"], 1);
    faults = {};
    EXPECT_EQ(runCheck(), checkUpdate::DONE);
    EXPECT_EQ(record()["videosVersion"], 2);
    expectInstalled(threeFiles);
    // Three requests over both runs: the second one finished from the downloads on disk.
    EXPECT_EQ(services.received(".bin").size(), threeFiles.size());
}

// A pack may put a file where the one before it had a folder, whose files the new pack then no longer has.
TEST_F(ContentPack, AFileTakesThePlaceOfAFolderOfTheOldPack)
{
    const Pack pack{{"assets/deep", "a file now"}};
    publish(pack);
    startBare();
    putStored("assets/deep/b.bin", "old");
    settings::videosVersion = 1.5;
    EXPECT_EQ(runCheck(), checkUpdate::DONE);
    expectInstalled(pack);
    EXPECT_EQ(record()["videosVersion"], 2);
}

// The place of a download may be a folder of the old pack, which no removal of a download can clear.
TEST_F(ContentPack, APackWhoseDownloadHasNoPlaceLeavesTheNextToCome)
{
    publish({{"assets/a.bin", "new"}});
    startBare();
    putStored("assets/a.bindup/old.bin", "old");
    settings::videosVersion = 1.5;
    EXPECT_EQ(runCheck(), checkUpdate::INCOMPLETE);
    // Nothing was installed, so the old pack is still whole and keeps its version, unlike after an
    // install that broke off midway.
    EXPECT_EQ(settings::videosVersion, 1.5);
    EXPECT_EQ(stored("assets/a.bindup/old.bin"), "old");

    const Pack next{{"assets/b.bin", "next"}};
    publish(next, "3");
    EXPECT_EQ(runCheck(), checkUpdate::DONE);
    EXPECT_EQ(stored("assets/b.bin"), "next");
    EXPECT_EQ(settings::videosVersion, 3);
}

// Names that the list's markup gives and the note writes out at length: each element's quotes become "&quot;".
TEST_F(ContentPack, AListWhoseNoteCouldNotBeReadBackIsNotFetched)
{
    const std::string element = "<b a='" + std::string(40, '"') + "'/>";
    std::string entries;
    // 1300 names with 15 elements of 40 quotes hold 780,000 quotes. At six characters for each
    // "&quot;" these alone come to 4,680,000 in the note, while the list itself stays below a
    // million bytes.
    for (int file = 0; file < 1300; ++file) {
        std::string name = "assets/" + std::to_string(file);
        for (int repeat = 0; repeat < 15; ++repeat)
            name += element;
        entries += entry(name);
    }
    services.answerWith("\" />", "x");
    publishList(list(entries));
    startBare();
    faults.freeSpace = 1U << 30U;
    EXPECT_EQ(runCheck(), checkUpdate::INCOMPLETE);
    EXPECT_FALSE(fs::exists(setup.dataFolder / "stores/packJournal.json"));
    EXPECT_THAT(packFiles(), IsEmpty());
}

TEST_F(ContentPack, ANoteOfAnInstallThatTheAppDidNotWriteSetsThePackAside)
{
    const std::vector<Json> notes{
        {{"version", 3}, {"files", {"../../outside"}}, {"installing", true}},
        {{"version", 3}, {"files", {"adImages/info_google.xml"}}, {"installing", true}},
        {{"version", 3}, {"files", {"assets/a.bin"}}},
    };
    // With the list failing, no new pack can change the version, so a fall from 2 to 1 comes from
    // the note alone.
    services.failWith("assets.xml", 500);
    for (const auto& note : notes) {
        SCOPED_TRACE(note.dump());
        // Errors gather over the rounds, and an old message would satisfy the check for this note.
        errors.clear();
        for (const auto& [name, bytes] : threeFiles)
            putStored(name, bytes);
        putRecord({{"videosVersion", 2}});
        host();
        platform::stores().flush("packJournal", note);
        launchToMenu();
        EXPECT_EQ(record()["videosVersion"], 1);
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("journal is damaged")));
        EXPECT_FALSE(fs::exists(setup.dataFolder / "stores/packJournal.json"));
        shutDown();
    }
}

TEST(ContentList, WithoutDeclaredSizesEveryFileCountsTheSame)
{
    const auto parsed = app::contentList::parse(list(entry("assets/a", "many") + entry("assets/b", "-5")));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->totalsize(), 0U);
    // Neither size is usable, so the files count equally: one done and half of the next make 1.5
    // of 2, or 0.75.
    EXPECT_EQ(parsed->fractionDone(1, 0.5), 0.75);
}

}  // namespace
}  // namespace online
