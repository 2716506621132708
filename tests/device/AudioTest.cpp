// When sounds complete, which is the same with and without a sound card.
#include "platform/Audio.h"
#include "host/device/Mp3.h"
#include "platform/Device.h"
#include "support/HostTest.h"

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

    static auto play(const std::string& path, platform::PlayOptions options, std::function<void()> onComplete)
    {
        auto sound = platform::audio().load(platform::packageFile(path));
        return platform::audio().play(std::move(sound), options, std::move(onComplete));
    }

    Milliseconds timeToComplete(const std::string& path, platform::PlayOptions options = {})
    {
        const Milliseconds start = platform::now();
        bool completed = false;
        const auto channel = play(path, options, [&] { completed = true; });
        EXPECT_TRUE(!completed && host().runUntil([&] { return completed; }));
        return platform::now() - start;
    }

    const std::string twoTones = *support::readFile(TWO_TONES);  // one second, with a tag and an encoder's note
};

TEST_F(Audio, CompletesWhenTheSoundWouldHaveEnded)
{
    EXPECT_EQ(timeToComplete("assets/second.mp3"), 1s);
    EXPECT_EQ(timeToComplete("assets/second.mp3", {.offset = 300ms}), 700ms);
    EXPECT_EQ(timeToComplete("assets/second.mp3", {.offset = 300ms, .repeats = 3}), 2700ms);
    EXPECT_EQ(timeToComplete("assets/second.mp3", {.offset = 5s}), 0s);

    const std::string frame = "\xff\xf3\x64\xc0" + std::string(140, '\0');  // 576 samples at 24 kHz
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
