// What the sound card is given.
#include "host/window/Mixer.h"
#include "support/TemporaryFolder.h"
#include "window/Listening.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

constexpr double tolerance = 0.02;

class Mixer : public testing::Test {
protected:
    /// Mixes that much more, in blocks of a tenth of a second.
    void hear(platform::Milliseconds duration)
    {
        std::vector<std::int16_t> block(host::Mp3Stream::sampleRate / 10 * std::size_t{host::Mp3Stream::channelCount});
        for (; duration > 0ms; duration -= 100ms) {
            mixer.mix(block);
            heard.insert(heard.end(), block.begin(), block.end());
        }
    }

    /// A letter for each tenth of a second: the low tone, the high tone, both, or silence.
    [[nodiscard]] std::string melody(platform::Milliseconds duration) const
    {
        std::string letters;
        for (auto start = 0ms; start < duration; start += 100ms)
            letters += ".LHB"[(toneLevel(heard, lowTone, start) > 0.2) + 2 * (toneLevel(heard, highTone, start) > 0.2)];
        return letters;
    }

    host::Mixer mixer;
    std::vector<std::int16_t> heard;
    const std::shared_ptr<const std::string> twoTones = std::make_shared<std::string>(*support::readFile(TWO_TONES));
};

TEST_F(Mixer, PlaysFromItsOffsetAsOftenAsAsked)
{
    const std::vector<std::pair<platform::PlayOptions, std::string>> cases{
        {{}, "LLLLLHHHHH.........."},
        {{.offset = 700ms}, "HHH................."},
        {{.offset = 300ms, .repeats = 2}, "LLHHHHHLLLLLHHHHH..."},
        {{.offset = 1400ms, .repeats = 3}, "LHHHHHLLLLLHHHHH...."},
    };
    for (const auto& [options, expected] : cases) {
        heard.clear();
        const auto voice = mixer.play(twoTones, options);
        hear(2s);
        EXPECT_EQ(melody(2s), expected);
        EXPECT_TRUE(mixer.isSilent());
    }
}

TEST_F(Mixer, AddsVoicesUpEachAtItsOwnVolume)
{
    const auto low = mixer.play(twoTones, {.volume = 0.5});
    auto high = mixer.play(twoTones, {.offset = 500ms});
    hear(200ms);
    low->setVolume(7);
    high.reset();
    hear(200ms);

    EXPECT_NEAR(toneLevel(heard, lowTone, 100ms), 0.25, tolerance);
    EXPECT_NEAR(toneLevel(heard, highTone, 100ms), 0.5, tolerance);
    EXPECT_NEAR(toneLevel(heard, lowTone, 300ms), 0.5, tolerance);
    EXPECT_NEAR(toneLevel(heard, highTone, 300ms), 0, tolerance);
}

TEST_F(Mixer, AVoiceWhoseTimeIsUpIsNotCutShort)
{
    auto voice = mixer.play(twoTones, {.offset = 700ms});
    voice->letRingOut();
    voice.reset();
    hear(400ms);
    EXPECT_EQ(melody(400ms), "HHH.");
}

TEST_F(Mixer, ADamagedFileEnds)
{
    std::string scrambled = *twoTones;
    for (std::size_t index = 700; index < scrambled.size(); index += 3)
        scrambled[index] = static_cast<char>(index * index);

    std::vector<std::unique_ptr<host::Speaker::Voice>> voices;
    for (const std::string& bytes : {std::string(), std::string(5000, '\xff'), twoTones->substr(0, 400)})
        voices.push_back(mixer.play(std::make_shared<std::string>(bytes), {.repeats = INT_MAX}));
    voices.push_back(mixer.play(std::make_shared<std::string>(scrambled), {.offset = 100ms}));
    hear(2s);
    EXPECT_TRUE(mixer.isSilent());
}

}  // namespace
