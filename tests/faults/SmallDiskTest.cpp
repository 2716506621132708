// A small disk, which a pack may fill, and other apps too: what the app downloaded goes when the pack fails, so that
// the disk is as free as before, and its settings are safe on the disk before the pack comes.
#include "app/globalSettings.h"
#include "faults/FileCalls.h"
#include "support/AppTest.h"
#include "support/Services.h"

#include <sys/stat.h>

namespace faults {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::IsEmpty;

constexpr std::uint64_t mebibyte = std::uint64_t{1} << 20U;
const std::string contentFolder = "/qvoupdate/infant/wobbetupdatefiles/us/content/";

/// A disk of that many bytes, which the files below the folders share: a write that would go beyond it fails, and its
/// free space is what is left.
class SmallDisk {
public:
    SmallDisk(const std::vector<fs::path>& folders, std::uint64_t capacity)
        : folders(folders)
        , capacity(capacity)
        , calls(folders, [this](const FileCall& call) { return refuses(call); })
    {
    }

    [[nodiscard]] std::uint64_t room() const
    {
        std::uint64_t used = 0;
        std::error_code error;
        for (const auto& folder : folders) {
            for (const auto& file : fs::recursive_directory_iterator(folder, error)) {
                if (file.is_regular_file(error))
                    used += file.file_size(error);
            }
        }
        return capacity - std::min(capacity, used);
    }

private:
    [[nodiscard]] bool refuses(const FileCall& call) const
    {
        if (call.room)
            *call.room = std::min(*call.room, room());
        return call.name == "write" && call.bytes.size() > room();
    }

    const std::vector<fs::path> folders;
    const std::uint64_t capacity;
    const FileCalls calls;
};

std::string list(const std::vector<std::pair<std::string, std::string>>& files, const std::string& version = "2")
{
    std::string entries;
    for (const auto& [name, size] : files)
        entries += "<file><filename>" + name + "</filename>" + size + "</file>";
    return "<pack><files version=\"" + version + "\">" + entries + "</files></pack>";
}

class OnASmallDisk : public support::AppTest {
protected:
    OnASmallDisk()
    {
        services.connect(setup, config);
        setup.dataFolder = fs::weakly_canonical(setup.dataFolder);
        fs::create_directories(setup.dataFolder);
    }
    ~OnASmallDisk() override { shutDown(); }

    void publish(const std::string& name, std::uint64_t size) const
    {
        services.put(contentFolder + name, std::string(size, 'p'));
    }

    [[nodiscard]] std::vector<std::string> downloads() const
    {
        std::vector<std::string> found;
        std::error_code noSuchFolder;
        for (const auto& file : fs::recursive_directory_iterator(setup.dataFolder / "storage", noSuchFolder)) {
            if (file.path().native().ends_with("dup"))
                found.push_back(file.path());
        }
        return found;
    }

    /// Which file holds the record, since each save replaces it.
    [[nodiscard]] ino_t recordFile() const
    {
        struct stat facts {};
        return ::stat((setup.dataFolder / "stores/appinfo.json").c_str(), &facts) == 0 ? facts.st_ino : 0;
    }

    [[nodiscard]] platform::Json recorded(const char* key) const
    {
        return platform::Json::parse(support::readFile(setup.dataFolder / "stores/appinfo.json").value())["obj"][key];
    }

    support::Services services;
};

TEST_F(OnASmallDisk, AListWithoutSizesThatMightNotFitIsNotFetched)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const char* name : {"assets/a.bin", "assets/b.bin", "assets/c.bin"}) {
        publish(name, platform::Files::largestRead);
        files.emplace_back(name, "");
    }
    services.put(contentFolder + "assets.xml", list(files));
    const SmallDisk disk({setup.dataFolder}, 40 * mebibyte);

    launchToMenu();
    EXPECT_THAT(services.received(".bin"), IsEmpty());
    EXPECT_THAT(downloads(), IsEmpty());
    EXPECT_GT(disk.room(), 39 * mebibyte);
    errors.clear();
    launchToMenu();
    EXPECT_THAT(errors, IsEmpty()) << "the settings are saved";
    EXPECT_EQ(recorded("launchNum"), app::globalSettings::launchNum);
}

TEST_F(OnASmallDisk, ThatOthersFillDuringADownloadIsLeftAsFreeAsBefore)
{
    services.put(contentFolder + "assets.xml", list({}, "1"));
    const fs::path otherApp = folder.path / "otherApp";
    const SmallDisk disk({setup.dataFolder, otherApp}, 40 * mebibyte);
    launchToMenu();

    const std::string size = "<size>" + std::to_string(8 * mebibyte) + "</size>";
    publish("assets/a.bin", 8 * mebibyte);
    publish("assets/b.bin", 8 * mebibyte);
    services.put(contentFolder + "assets.xml", list({{"assets/a.bin", size}, {"assets/b.bin", size}}));
    services.stall("assets.xml");
    errors.clear();
    launch();
    ASSERT_TRUE(host().runUntil([this] { return !services.received("assets.xml").empty(); }));
    host().run(5s);  // for the rest of the start-up to save what it has, and less than the list may take
    const auto recordBefore = recordFile();
    services.behave();
    services.stall("a.bin");
    ASSERT_TRUE(host().runUntil([this] { return !services.received("a.bin").empty(); }));
    EXPECT_NE(recordFile(), recordBefore) << "the settings are saved before the pack comes";
    const std::uint64_t roomBefore = disk.room();
    const std::uint64_t filled = roomBefore - 4 * mebibyte;
    support::writeFile(otherApp / "photo", std::string(filled, 'o'));

    services.behave();
    awaitMenu();
    EXPECT_THAT(downloads(), IsEmpty());
    EXPECT_NEAR(static_cast<double>(disk.room()), static_cast<double>(roomBefore - filled), 64 << 10U);
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("content pack")));
    EXPECT_FALSE(logged("error saving data"));
}

}  // namespace
}  // namespace faults
