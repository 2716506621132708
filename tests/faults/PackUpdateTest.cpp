// An update of an installed pack, killed before each step of its install and at random moments of the whole run, and
// then launched again offline: the app is on the old pack or the new, recorded as such, with nothing else of the run.
#include "faults/FileCalls.h"
#include "faults/Launches.h"
#include "support/Services.h"
#include "support/SilentHost.h"

#include <random>
#include <thread>

namespace faults {
namespace {

namespace fs = std::filesystem;
using platform::Json;

const std::string contentFolder = "/qvoupdate/infant/wobbetupdatefiles/us/content/";

/// Where a launch is killed: at a file call of the app's thread, counted from the launch or, for a step of the install,
/// from the moment every download is safe on the disk, which is when the install begins.
struct KillPoint {
    bool b_inInstall;
    int call;
};

/// The file calls of the app's own thread, in turns.
class Steps {
public:
    explicit Steps(int downloads)
        : downloads(downloads)
    {
    }

    /// Counts the call; returns whether it is the one at that point.
    bool reaches(const FileCall& call, const KillPoint& point)
    {
        if (call.name == "fsync" && call.path.ends_with("dup") && installStep < 0 && ++synced == downloads)
            installStep = 0;
        if (std::this_thread::get_id() != appThread)
            return false;
        if (installStep >= 0)
            installed.push_back(call);
        if (firstDownload < 0 && call.path.ends_with("dup"))
            firstDownload = launchCall;
        const int counted = point.b_inInstall ? installStep : launchCall;
        ++launchCall;
        if (installStep >= 0)
            ++installStep;
        return counted == point.call;
    }

    /// The calls of the launch so far, and the first of them that concerns a download.
    [[nodiscard]] int launchCalls() const { return launchCall; }
    [[nodiscard]] int firstDownloadCall() const { return firstDownload; }
    /// Those of the install: from its beginning to the save that records the new version, and to the removal of a
    /// note of the install right after it.
    [[nodiscard]] int installCalls() const
    {
        const auto touches = [this](std::size_t step, std::string_view part) {
            return step < installed.size() && installed[step].path.find(part) != std::string::npos;
        };
        std::size_t end = 0;
        for (std::size_t step = 0; step < installed.size(); ++step) {
            if (installed[step].path.ends_with("dup"))
                end = step;
        }
        while (end < installed.size() && !(installed[end].name == "rename" && touches(end, "/stores/appinfo.json.")))
            ++end;
        return static_cast<int>(touches(end + 1, "/stores/packJournal") ? end + 2 : end + 1);
    }

private:
    int downloads;
    std::thread::id appThread = std::this_thread::get_id();
    int synced = 0;
    int launchCall = 0;
    int firstDownload = -1;
    int installStep = -1;
    std::vector<FileCall> installed;
};

class PackUpdate : public LaunchTest {
protected:
    PackUpdate()
    {
        services.connect(setup, config);
        setup.dataFolder = fs::weakly_canonical(setup.dataFolder);
    }
    ~PackUpdate() override { shutDown(); }

    /// Installs a pack of that many files, and publishes the next, whose files have other bytes and one more file.
    void prepare(int files)
    {
        oldPack = publish(files, 2);
        ASSERT_TRUE(reachesMenu());
        shutDown();
        ASSERT_EQ(installedPack(), oldPack);
        fs::copy(setup.dataFolder, before(), fs::copy_options::recursive);
        newPack = publish(files + 1, 3);
        undisturbed = launchKilledAt({true, -1});
        ASSERT_EQ(installedPack(), newPack);
        ASSERT_GT(undisturbed.installCalls(), files) << "a rename of each file";
    }

    /// Launches from the data folder of the old pack, kills it there, and returns the calls that it saw.
    Steps launchKilledAt(const KillPoint& point)
    {
        fs::remove_all(setup.dataFolder);
        fs::copy(before(), setup.dataFolder, fs::copy_options::recursive);
        const int downloads = static_cast<int>(newPack.size());
        if (point.call < 0) {
            Steps steps(downloads);
            const FileCalls watch({setup.dataFolder}, [&](const FileCall& call) {
                steps.reaches(call, point);
                return false;
            });
            EXPECT_TRUE(reachesMenu());
            shutDown();
            return steps;
        }
        runUntilKilled([&] {
            Steps steps(downloads);
            const FileCalls watch({setup.dataFolder}, [&](const FileCall& call) {
                if (steps.reaches(call, point))
                    die();
                return false;
            });
            reachesMenu();
        });
        return Steps(downloads);
    }

    /// Runs that with the update server out of reach.
    void offline(const std::function<void()>& run)
    {
        const support::SilentHost unreachable(support::SilentHost::Kind::refuses);
        const Json online = config;
        config["orginaltheURL"] = config["theURL"] = unreachable.url("/qvoupdate/infant/");
        run();
        config = online;
    }

    /// The next launch, offline, finds one pack or the other, and has no trace of the update.
    void expectOldOrNewOffline(const KillPoint& point)
    {
        SCOPED_TRACE((point.b_inInstall ? "install step " : "launch call ") + std::to_string(point.call));
        errors.clear();
        offline([this] {
            EXPECT_TRUE(reachesMenu());
            shutDown();
        });

        const auto version =
            Json::parse(support::readFile(setup.dataFolder / "stores/appinfo.json").value())["obj"]["videosVersion"];
        const Tree installed = installedPack();
        if (version == 3)
            EXPECT_TRUE(installed == newPack) << "the new pack is recorded, and not all there";
        else
            EXPECT_TRUE(version == 2 && installed == oldPack) << "version " << version << ": a mix of the packs";
        std::vector<std::string> traces;
        for (const auto& [name, bytes] : filesBelow(setup.dataFolder)) {
            const bool b_aStore = name == "stores/appinfo.json" || name == "stores/swrveQueue.json";
            if (name.ends_with("dup") || (name.starts_with("stores/") && !b_aStore))
                traces.push_back(name);
        }
        EXPECT_THAT(traces, testing::IsEmpty()) << "of the update";
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    /// Without downloads, which are looked for on their own.
    [[nodiscard]] Tree installedPack() const
    {
        Tree pack = filesBelow(setup.dataFolder / "storage/assets");
        std::erase_if(pack, [](const auto& file) { return file.first.ends_with("dup"); });
        return pack;
    }

    Steps undisturbed{0};
    Tree oldPack;
    Tree newPack;

private:
    [[nodiscard]] fs::path before() const { return folder.path / "before"; }

    Tree publish(int files, int version)
    {
        Tree pack;
        std::string entries;
        for (int file = 0; file < files; ++file) {
            const std::string name = "pack/" + std::to_string(file % 16) + "/" + std::to_string(file) + ".bin";
            const std::string bytes = "file " + std::to_string(file) + " of version " + std::to_string(version);
            services.put(contentFolder + "assets/" + name, bytes);
            entries += "<file><filename>assets/" + name + "</filename><size>" + std::to_string(bytes.size())
                       + "</size></file>";
            pack[name] = bytes;
        }
        services.put(contentFolder + "assets.xml",
                     "<pack><files version=\"" + std::to_string(version) + "\">" + entries + "</files></pack>");
        return pack;
    }

    support::Services services;
};

TEST_F(PackUpdate, KilledBeforeAnyStepOfItsInstallIsOnTheOldPackOrTheNew)
{
    ASSERT_NO_FATAL_FAILURE(prepare(4));
    for (int step = 0; step <= undisturbed.installCalls() && !HasFailure(); ++step) {
        ASSERT_NO_FATAL_FAILURE(launchKilledAt({true, step}));
        expectOldOrNewOffline({true, step});
    }
}

// The launch that takes up the note of a killed install may be killed too, at any of its file calls until the note is
// gone; the one after it must still find one pack or the other.
TEST_F(PackUpdate, KilledAgainWhileTheNextLaunchFinishesTheInstallIsOnTheOldPackOrTheNew)
{
    ASSERT_NO_FATAL_FAILURE(prepare(4));
    const KillPoint halfway{true, undisturbed.installCalls() / 2};
    ASSERT_NO_FATAL_FAILURE(launchKilledAt(halfway));
    const fs::path killedOnce = folder.path / "killedOnce";
    fs::copy(setup.dataFolder, killedOnce, fs::copy_options::recursive);
    const auto left = filesBelow(killedOnce / "storage/assets");
    const auto downloads =
        std::count_if(left.begin(), left.end(), [](const auto& file) { return file.first.ends_with("dup"); });
    ASSERT_GT(downloads, 0);
    ASSERT_LT(downloads, static_cast<long>(newPack.size())) << "killed among the renames";

    int takenUp = 0;  // the calls of the offline launch until it removes the note
    offline([&] {
        int calls = 0;
        const FileCalls watch({setup.dataFolder}, [&, app = std::this_thread::get_id()](const FileCall& call) {
            if (std::this_thread::get_id() != app)
                return false;
            if (call.path.find("/stores/packJournal") != std::string::npos)
                takenUp = calls;
            ++calls;
            return false;
        });
        EXPECT_TRUE(reachesMenu());
        shutDown();
    });
    ASSERT_EQ(installedPack(), newPack) << "the launch after the first kill finishes the install";
    ASSERT_GT(takenUp, 0);

    for (int call = 0; call <= takenUp && !HasFailure(); ++call) {
        fs::remove_all(setup.dataFolder);
        fs::copy(killedOnce, setup.dataFolder, fs::copy_options::recursive);
        offline([&] {
            runUntilKilled([&] {
                int calls = 0;
                const FileCalls watch({setup.dataFolder}, [&, app = std::this_thread::get_id()](const FileCall&) {
                    if (std::this_thread::get_id() == app && calls++ == call)
                        die();
                    return false;
                });
                reachesMenu();
            });
        });
        expectOldOrNewOffline({false, call});
    }
}

class ThousandsOfFiles : public PackUpdate, public testing::WithParamInterface<unsigned> {};

// Half of the kills fall in the install, where the packs could mix, and half anywhere from the first download to the
// menu. Each test is a shard of the kills, with a seed of its own, so that they can run side by side.
TEST_P(ThousandsOfFiles, KilledAtRandomAreOnTheOldPackOrTheNew)
{
    constexpr int kills = 4;
    ASSERT_NO_FATAL_FAILURE(prepare(2000));
    std::mt19937 random(GetParam());
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        const bool b_inInstall = kill % 2 == 0;
        auto calls = b_inInstall
                         ? std::uniform_int_distribution(0, undisturbed.installCalls())
                         : std::uniform_int_distribution(undisturbed.firstDownloadCall(), undisturbed.launchCalls());
        const KillPoint point{b_inInstall, calls(random)};
        ASSERT_NO_FATAL_FAILURE(launchKilledAt(point));
        expectOldOrNewOffline(point);
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, ThousandsOfFiles, testing::Values(23U, 24U, 25U));

}  // namespace
}  // namespace faults
