// When sounds complete, which is the same with and without a sound card.
#include "platform/Audio.h"
#include "host/device/Mp3.h"
#include "platform/Device.h"
#include "support/HostTest.h"

#include <filesystem>
#include <functional>

namespace {

using namespace std::chrono_literals;
using platform::Milliseconds;
using testing::ElementsAre;

class Audio : public support::HostTest {
protected:
    Audio()
    {
        putPackaged("assets/second.mp3", twoTones);
        host();
    }

    static auto play(const platform::File& file, platform::PlayOptions options, std::function<void()> onComplete)
    {
        auto sound = platform::audio().load(file);
        return platform::audio().play(std::move(sound), options, std::move(onComplete));
    }

    static auto play(const std::string& path, platform::PlayOptions options, std::function<void()> onComplete)
    {
        return play(platform::packageFile(path), options, std::move(onComplete));
    }

    Milliseconds timeToComplete(const std::string& path, platform::PlayOptions options = {})
    {
        return timeToComplete(platform::packageFile(path), options);
    }

    Milliseconds timeToComplete(const platform::File& file, platform::PlayOptions options = {})
    {
        const Milliseconds start = platform::now();
        bool completed = false;
        const auto channel = play(file, options, [&] { completed = true; });
        EXPECT_TRUE(!completed && host().runUntil([&] { return completed; }));
        return platform::now() - start;
    }

    const std::string twoTones = *support::readFile(TWO_TONES);  // one second, with a tag and an encoder's note
    const std::string frame = "\xff\xf3\x64\xc0" + std::string(140, '\0');  // 576 samples at 24 kHz
};

TEST_F(Audio, CompletesWhenTheSoundWouldHaveEnded)
{
    EXPECT_EQ(timeToComplete("assets/second.mp3"), 1s);
    EXPECT_EQ(timeToComplete("assets/second.mp3", {.offset = 300ms}), 700ms);
    EXPECT_EQ(timeToComplete("assets/second.mp3", {.offset = 300ms, .repeats = 3}), 2700ms);
    EXPECT_EQ(timeToComplete("assets/second.mp3", {.offset = 5s}), 0s);

    putPackaged("assets/bare.mp3", frame + frame + frame + "TAG and whatever else");
    EXPECT_EQ(timeToComplete("assets/bare.mp3"), 72ms);
}

TEST_F(Audio, ASoundThatCannotBePlayedIsLoggedAndCompletes)
{
    putPackaged("assets/empty.mp3", "");
    putPackaged("assets/page.mp3", "<html>Not found</html>");
    putPackaged("assets/tag.mp3", "ID3\x03\x01\x01\x7f\x7f\x7f\x7f");
    for (const char* path : {"assets/missing.mp3", "assets/empty.mp3", "assets/page.mp3", "assets/tag.mp3"}) {
        EXPECT_EQ(timeToComplete(path, {.repeats = 1000}), 0s) << path;
        EXPECT_TRUE(logged(path));
    }
    for (std::size_t size = 0; size < twoTones.size(); size += 7)
        EXPECT_LE(host::mp3Length(twoTones.substr(0, size)).value_or(0s), 1s);
}

// As a damaged downloaded movie does, so that a broken pack never silences a scene.
TEST_F(Audio, ADamagedDownloadedSoundGivesWayToThePackagedOne)
{
    const auto downloaded = platform::storageFile("assets/second.mp3");
    const auto stored = setup.dataFolder / "storage" / downloaded.path;
    const std::vector<std::pair<const char*, std::function<void()>>> damage{
        {"a page", [this] { putStored("assets/second.mp3", "<html>Not found</html>"); }},
        {"empty", [this] { putStored("assets/second.mp3", ""); }},
        {"a tag alone", [this] { putStored("assets/second.mp3", "ID3\x03\x01\x01\x7f\x7f\x7f\x7f"); }},
        {"a folder", [&stored] { std::filesystem::create_directories(stored); }},
        {"a link to a device", [&stored] { std::filesystem::create_symlink("/dev/zero", stored); }},
    };
    for (const auto& [shape, spoil] : damage) {
        SCOPED_TRACE(shape);
        std::filesystem::remove_all(stored);
        spoil();
        EXPECT_EQ(timeToComplete(downloaded), 1s);
        EXPECT_TRUE(logged("the packaged one plays"));
    }

    std::filesystem::remove_all(stored);
    putStored(downloaded.path, frame + frame + frame);
    EXPECT_EQ(timeToComplete(downloaded), 72ms) << "a sound download that is whole plays itself";
}

TEST_F(Audio, OnlyChannelsThatAreStillWantedComplete)
{
    std::vector<std::string> completions;
    auto dropped = play("assets/second.mp3", {}, [&] { completions.emplace_back("dropped"); });
    auto endless = play("assets/second.mp3", {.repeats = INT_MAX}, [&] { completions.emplace_back("endless"); });
    std::unique_ptr<platform::SoundChannel> brief = play("assets/second.mp3", {.offset = 500ms}, [&] {
        brief.reset();
        dropped.reset();
        completions.emplace_back("brief");
    });
    host().run(1min);
    EXPECT_THAT(platform::audio().playing(), ElementsAre("assets/second.mp3"));

    const auto stopped = play("assets/second.mp3", {}, [&] { completions.emplace_back("stopped"); });
    platform::audio().stopAll();
    stopped->setVolume(0.5);
    host().run(2s);
    EXPECT_THAT(platform::audio().playing(), ElementsAre());
    EXPECT_THAT(completions, ElementsAre("brief"));
}

}  // namespace
