// The two folders and the stores on a real disk.
#include "host/device/DiskFiles.h"
#include "host/device/DiskStores.h"
#include "support/HostTest.h"

#include <csignal>
#include <functional>

#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using platform::Json;
using platform::packageFile;
using platform::storageFile;

class Disk : public support::HostTest {
protected:
    host::DiskFiles files{setup.assetFolder, setup.dataFolder};
    host::DiskStores stores{setup.dataFolder};
};

TEST_F(Disk, CopiesAppendsRenamesAndRemoves)
{
    const std::string large(700'000, 'x');
    putPackaged("assets/a/large.bin", large);

    ASSERT_TRUE(files.write("one/part", "old"));
    ASSERT_TRUE(files.copy(packageFile("assets/a/large.bin"), "one/part"));
    ASSERT_TRUE(files.append("one/part", std::string("\0end", 4)));
    ASSERT_TRUE(files.rename("one/part", "two/deep/whole"));
    EXPECT_FALSE(files.exists(storageFile("one/part")));
    EXPECT_EQ(*files.read(storageFile("two/deep/whole")), large + std::string("\0end", 4));

    EXPECT_TRUE(files.remove("two/deep/whole"));
    EXPECT_TRUE(files.remove("two/deep/whole"));
    EXPECT_FALSE(files.read(storageFile("two/deep/whole")));
    EXPECT_GT(files.freeSpace("not/made/yet"), 0);
}

TEST_F(Disk, AChangeThatFailsSaysSoAndKeepsTheOldFile)
{
    putStored("folder/kept", "old");

    EXPECT_FALSE(files.copy(packageFile("assets/missing"), "folder/kept"));
    EXPECT_FALSE(files.rename("missing", "folder/kept"));
    EXPECT_FALSE(files.write("folder", "x"));
    EXPECT_FALSE(files.append("folder/kept/below", "x"));
    EXPECT_FALSE(files.createFolder("folder/kept"));
    EXPECT_FALSE(files.remove("folder"));
    EXPECT_FALSE(files.read(storageFile("folder")));
    EXPECT_EQ(stored("folder/kept"), "old");

    fs::resize_file(setup.dataFolder / "storage/folder/kept", platform::Files::largestRead + 1);
    EXPECT_FALSE(files.read(storageFile("folder/kept")));
}

TEST_F(Disk, NoPathLeadsOutOfItsFolder)
{
    const fs::path secret = setup.dataFolder / "secret";
    support::writeFile(secret, "kept");
    putPackaged("outside", "x");
    putStored("a/file", "x");

    for (const std::string& path : {"../secret"s, "a/../../secret"s, secret.string(), ".."s, ""s}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(files.exists(storageFile(path)));
        EXPECT_FALSE(files.read(storageFile(path)));
        EXPECT_FALSE(files.write(path, "x") || files.append(path, "x") || files.createFolder(path));
        EXPECT_FALSE(files.copy(storageFile(path), "b") || files.copy(storageFile("a/file"), path));
        EXPECT_FALSE(files.rename(path, "b") || files.rename("a/file", path));
        EXPECT_FALSE(files.remove(path) || files.removeFolder(path));
    }
    EXPECT_FALSE(files.read(packageFile("outside")) || files.read(packageFile("assets/../outside")));

    EXPECT_TRUE(stores.flush("../secret", Json::object()));
    EXPECT_FALSE(fs::exists(setup.dataFolder / "secret.json"));
    EXPECT_EQ(support::readFile(secret), "kept");
}

// A link where a file or a folder of the app's should be is damage: the app replaces the link itself, and never
// writes, truncates or deletes through it.
TEST_F(Disk, NothingOutsideTheDataFolderChangesThroughALink)
{
    const fs::path outside = folder.path / "outside";
    const auto untouched = [&outside] {
        return support::readFile(outside / "kept") == "theirs"
               && std::distance(fs::directory_iterator(outside), fs::directory_iterator()) == 1;
    };
    putPackaged("assets/p", "packaged");
    struct Case {
        const char* linked;  // below the data folder, to `outside` or to the file in it
        bool b_toFolder;
        std::function<bool()> change;
    };
    const std::vector<Case> cases{
        {"trash", true, [this] { return host::DiskFiles(setup.assetFolder, setup.dataFolder).removeFolder("x"); }},
        {"stores", true,
         [this] {
             return stores.flush("appinfo", Json{{"a", 1}});
         }},
        {"stores/appinfo.json", false,
         [this] {
             return stores.flush("appinfo", Json{{"a", 1}});
         }},
        {"storage", true, [this] { return files.write("kept", "new"); }},
        {"storage/adImages/page.html", false, [this] { return files.write("adImages/page.html", "new"); }},
        {"storage/assets", true, [this] { return files.write("assets/kept", "new") && files.append("assets/b", "x"); }},
        {"storage/assets", true, [this] { return files.remove("assets/kept"); }},
        {"storage/assets", true, [this] { return files.removeFolder("assets"); }},
        {"storage/assets/kept", false, [this] { return files.copy(packageFile("assets/p"), "assets/kept"); }},
        {"storage/assets/kept", false, [this] { return files.append("assets/kept", "x"); }},
        {"storage/assets/kept", false, [this] { return files.remove("assets/kept"); }},
        {"storage/assets/kept", false,
         [this] { return files.append("assets/new", "x") && files.rename("assets/new", "assets/kept"); }},
    };
    for (const auto& [linked, b_toFolder, change] : cases) {
        SCOPED_TRACE(linked);
        support::writeFile(outside / "kept", "theirs");
        const fs::path link = setup.dataFolder / linked;
        fs::remove_all(link);
        fs::create_directories(link.parent_path());
        fs::create_symlink(b_toFolder ? outside : outside / "kept", link);

        EXPECT_TRUE(change());
        EXPECT_TRUE(untouched());
        EXPECT_FALSE(fs::is_symlink(link)) << "the link has been replaced or removed";
    }
    EXPECT_EQ(stores.open("appinfo"), (Json{{"a", 1}}));
}

TEST_F(Disk, AddressesLeadBackToTheirFilesAndToNothingElse)
{
    for (const auto& file : {packageFile("assets/a b/page.html"), storageFile("assets/page.html")})
        EXPECT_EQ(files.fromUrl(files.url(file)), file);

    const std::string storage = "file://" + (setup.dataFolder / "storage").string();
    for (const std::string& url : {storage + "/../stores/x", storage + "-other/x", "file:///etc/passwd"s, "x"s})
        EXPECT_EQ(files.fromUrl(url), std::nullopt) << url;
}

TEST_F(Disk, ARemovedFolderIsGoneAtOnceAndLeavesNothingBehind)
{
    putStored("assets/a/b", "old");
    support::writeFile(setup.dataFolder / "trash/leftover/c", "from a process that was killed");
    {
        host::DiskFiles restarted(setup.assetFolder, setup.dataFolder);
        ASSERT_TRUE(restarted.removeFolder("assets"));
        EXPECT_FALSE(restarted.exists(storageFile("assets")));
        ASSERT_TRUE(restarted.write("assets/a/b", "new"));
    }
    EXPECT_EQ(stored("assets/a/b"), "new");
    EXPECT_TRUE(fs::is_empty(setup.dataFolder / "trash"));
}

TEST_F(Disk, AStoreThatIsMissingOrCorruptReadsAsEmpty)
{
    EXPECT_EQ(stores.open("record"), Json::object());
    const Json properties{{"name", "Zoë"}, {"count", 3}};
    ASSERT_TRUE(stores.flush("record", properties));
    EXPECT_EQ(host::DiskStores(setup.dataFolder).open("record"), properties);

    for (const std::string& text : {""s, R"({"name": "Zo)"s, "[1]"s, "\xff\xfe"s, std::string(100'000, '[')}) {
        support::writeFile(setup.dataFolder / "stores/record.json", text);
        EXPECT_EQ(stores.open("record"), Json::object()) << text.substr(0, 20);
    }
}

TEST_F(Disk, AKillInTheMiddleOfAWriteLeavesTheOldStore)
{
    const Json old{{"name", "old"}};
    ASSERT_TRUE(stores.flush("record", old));

    const auto writeUntilKilled = [this] {
        const rlimit halfway{5'000, 5'000};
        ::setrlimit(RLIMIT_FSIZE, &halfway);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        stores.flush("record", {{"name", std::string(10'000, 'n')}});
    };
    EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(stores.open("record"), old);
}

}  // namespace
