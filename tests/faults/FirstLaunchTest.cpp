// A first launch that installs a language pack, spoilt at one point after another: by a file call that fails, or by the
// death of the process. Each test is one shard of the points, so that they can run side by side.
#include "faults/FileCalls.h"
#include "faults/Launches.h"
#include "support/Services.h"

#include <set>

namespace faults {
namespace {

namespace fs = std::filesystem;
using platform::Json;

constexpr int shards = 8;
constexpr int killPoints = 200;

/// A shard takes neighbouring points, since those often leave the same files behind.
int firstOfShard(int shard, int points)
{
    return shard * points / shards;
}

class FirstLaunch : public LaunchTest, public testing::WithParamInterface<int> {
protected:
    FirstLaunch()
    {
        services.connect(setup, config);
        setup.assetFolder = fs::canonical(support::builtAssets());
        setup.dataFolder = fs::weakly_canonical(setup.dataFolder);
        setup.language = "en-GB";
        setup.width = 160;
        setup.height = 240;
        config.update({{"swrveDoEvents", true}, {"swrveTestUser", true}});
    }

    /// Launches undisturbed, to learn what a whole pack is. Returns how many calls concern the files of those folders,
    /// which are the ones to be spoilt from now on.
    int survey(std::vector<fs::path> folders)
    {
        watchedFolders = std::move(folders);
        const int calls = launchSpoilt(-1);
        wholePack = installedPack();
        EXPECT_FALSE(wholePack.empty());
        EXPECT_TRUE(newRecord) << "the saving of the record went unseen";
        RecordProperty("fileCalls", calls);
        return calls;
    }

    /// Launches on an empty data folder, and quits at the menu. The call of that number fails, after `atThatCall` has
    /// run. Returns the number of calls made.
    int launchSpoilt(
        int spoiltCall, const std::function<void()>& atThatCall = [] {})
    {
        fs::remove_all(setup.dataFolder);
        oldRecord = newRecord = std::nullopt;
        int calls = 0;
        const FileCalls watch(watchedFolders, [&](const FileCall& call) {
            if (call.bytes.starts_with(R"({"obj")")) {
                expectWholeRecord();
                oldRecord = record();
                newRecord = call.bytes;
            }
            // The reading of a packaged file counts once: its steps fail alike, and are tried on the stored files.
            const bool counts = call.name == "open64" || !call.path.starts_with(setup.assetFolder.native());
            if (!counts || calls++ != spoiltCall)
                return false;
            spoilt = std::string(call.name) + ' ' + call.path;
            atThatCall();
            return true;
        });
        // Without one of its packaged movies this launch may get nowhere. Only the next one must.
        if (reachesMenu())
            host().quit();
        shutDown();
        return calls;
    }

    /// The same in a child process, which is killed at that call.
    void launchAndKill(int fatalCall)
    {
        const auto sayLastWords = [this] {
            support::writeFile(lastWords(), Json{spoilt, oldRecord.value_or(""), newRecord.value_or("")}.dump());
        };
        // Downloads that come in fewer pieces than in the survey take fewer calls, and end the launch unkilled.
        ASSERT_NO_FATAL_FAILURE(runUntilKilled([&] {
            launchSpoilt(fatalCall, [&] {
                sayLastWords();
                die();
            });
            sayLastWords();
        }));
        const auto words = Json::parse(support::readFile(lastWords()).value());
        const auto unlessEmpty = [](const std::string& text) {
            return text.empty() ? std::nullopt : std::optional(text);
        };
        spoilt = words[0];
        oldRecord = unlessEmpty(words[1]);
        newRecord = unlessEmpty(words[2]);
    }

    void expectRecovery()
    {
        SCOPED_TRACE(spoilt);
        expectWholeRecord();
        if (record() && recorded("videosVersion") != 1) {
            EXPECT_TRUE(installedPack() == wholePack) << "a pack is recorded that is not all there";
        }

        // The next launch depends on nothing but these files, and many points leave the same ones.
        if (!recoveredFrom.insert(filesBelow(setup.dataFolder)).second)
            return;
        errors.clear();
        EXPECT_TRUE(reachesMenu());
        shutDown();
        EXPECT_THAT(errors, testing::IsEmpty());
        EXPECT_TRUE(installedPack() == wholePack);
        EXPECT_EQ(recorded("videosVersion"), 2);
        EXPECT_EQ(recorded("LanguageDownloaded"), "qe");
        EXPECT_EQ(recorded("Language"), "qe");
    }

private:
    void expectWholeRecord() const { EXPECT_THAT(record(), testing::AnyOf(oldRecord, newRecord)) << spoilt; }

    [[nodiscard]] std::optional<std::string> record() const
    {
        return support::readFile(setup.dataFolder / "stores/appinfo.json");
    }
    [[nodiscard]] Json recorded(const char* key) const { return Json::parse(record().value()).at("obj").at(key); }
    [[nodiscard]] Tree installedPack() const { return filesBelow(setup.dataFolder / "storage/assets"); }
    [[nodiscard]] fs::path lastWords() const { return folder.path / "last-words.json"; }

    support::Services services;
    std::vector<fs::path> watchedFolders;
    Tree wholePack;
    std::set<Tree> recoveredFrom;
    std::string spoilt;                    // the call, in words
    std::optional<std::string> oldRecord;  // before and after the last save that was begun
    std::optional<std::string> newRecord;
};

TEST_P(FirstLaunch, IsMadeGoodAfterAnyFileCallFails)
{
    const int calls = survey({setup.dataFolder, setup.assetFolder});
    const int end = firstOfShard(GetParam() + 1, calls);
    for (int call = firstOfShard(GetParam(), calls); call < end && !HasFailure(); ++call) {
        launchSpoilt(call);
        expectRecovery();
    }
}

TEST_P(FirstLaunch, IsMadeGoodAfterAKill)
{
    const int calls = survey({setup.dataFolder});
    ASSERT_GE(calls, killPoints) << "the points would not all differ";
    const int end = firstOfShard(GetParam() + 1, killPoints);
    for (int point = firstOfShard(GetParam(), killPoints); point < end && !HasFailure(); ++point) {
        ASSERT_NO_FATAL_FAILURE(launchAndKill(point * calls / killPoints));
        expectRecovery();
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, FirstLaunch, testing::Range(0, shards));

}  // namespace
}  // namespace faults

// Holding back the usual 256 MB of freed memory would make each launch, and each fork, much slower.
extern "C" const char* __asan_default_options()  // NOLINT(bugprone-reserved-identifier): the name is the hook
{
    return "quarantine_size_mb=16";
}
