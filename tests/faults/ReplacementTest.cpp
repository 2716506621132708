// What "replaces atomically" must mean when the disk is full or failing, or the process dies.
#include "faults/FileCalls.h"
#include "host/device/DiskStores.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Stores.h"
#include "support/HostTest.h"

#include <csignal>
#include <functional>
#include <set>

namespace faults {
namespace {

namespace fs = std::filesystem;
using Replacement = support::HostTest;

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

TEST_F(Replacement, ThatFailsAtAnyStepSaysSoAndKeepsTheOldFile)
{
    host();
    for (const std::string_view step : {"open", "write", "fsync", "rename"}) {
        putStored("file", "old");
        {
            const FileCalls watch({std::filesystem::canonical(setup.dataFolder)},
                                  [step](const FileCall& call) { return call.name == step; });
            EXPECT_FALSE(platform::files().write("file", "new")) << step;
        }
        EXPECT_EQ(stored("file"), "old") << step;
    }
}

// A power cut keeps what reached the disk in any order: a rename whose folder was not synced could be lost while a
// later write that counts on it (a pack's version, the end of its journal) stays.
TEST_F(Replacement, SyncsItsFolderAfterTheRenameBeforeItReturns)
{
    host();
    putStored("assets/file.dup", "new");
    const fs::path storage = fs::canonical(setup.dataFolder) / "storage";
    for (const auto& [what, replace] : std::initializer_list<std::pair<const char*, std::function<bool()>>>{
             {"write", [] { return platform::files().write("assets/file", "new"); }},
             {"rename", [] { return platform::files().rename("assets/file.dup", "assets/file"); }},
         }) {
        std::vector<std::string> calls;
        {
            const FileCalls watch({storage}, [&calls](const FileCall& call) {
                if (call.name == "rename" || call.name == "fsync")
                    calls.push_back(std::string(call.name) + " " + fs::path(call.path).filename().string());
                return false;
            });
            EXPECT_TRUE(replace()) << what;
        }
        ASSERT_GE(calls.size(), 2U) << what;
        EXPECT_EQ(calls.end()[-2].substr(0, 7), "rename ") << what;
        EXPECT_EQ(calls.back(), "fsync assets") << what;
    }
}

TEST_F(Replacement, OfAStoreKilledBeforeItsRenameLeavesNothingThatTheNextLaunchKeeps)
{
    const fs::path stores = setup.dataFolder / "stores";
    const auto saveUntilKilled = [this] {
        host::DiskStores unwatched(setup.dataFolder);
        unwatched.flush("appinfo", {{"obj", "old"}});
        const FileCalls watch({fs::weakly_canonical(setup.dataFolder)}, [](const FileCall& call) {
            if (call.name == "rename")
                std::raise(SIGKILL);
            return false;
        });
        unwatched.flush("appinfo", {{"obj", "new"}});
    };
    EXPECT_EXIT(saveUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    ASSERT_EQ(namesIn(stores).size(), 2U) << "the store and what the killed save left";

    // Of the shapes that are not what a save leaves: another id, another kind of file, and not a file.
    const std::string id(32, 'e');
    const std::set<std::string> lookAlikes{"appinfo.json." + id + "0",
                                           "appinfo.json." + std::string(32, 'E'),
                                           "appinfo.json.backup",
                                           "notes.txt." + id,
                                           ".json." + id,
                                           "folder.json." + id};
    for (const auto& name : lookAlikes)
        support::writeFile(stores / name, "someone's");
    fs::rename(stores / ("folder.json." + id), stores / "moved");
    fs::create_directories(stores / ("folder.json." + id));
    fs::rename(stores / "moved", stores / ("folder.json." + id) / "inside");

    host();  // a launch
    std::set<std::string> expected = lookAlikes;
    expected.insert("appinfo.json");
    EXPECT_EQ(namesIn(stores), expected);
    EXPECT_EQ(platform::stores().open("appinfo")["obj"], "old");
}

}  // namespace
}  // namespace faults
