// The sound device, as it comes and goes.
#include "host/window/SoundCard.h"
#include "window/WindowTest.h"

namespace {

using namespace std::chrono_literals;
using desktop::until;
using SoundCard = WindowTest;

TEST_F(SoundCard, OneThatWasBusyForAWhileIsHeardAgain)
{
    const auto mp3 = std::make_shared<const std::string>(*support::readFile(TWO_TONES));
    host::SoundCard card(1ms);
    const auto isIdle = [&] { return mp3.use_count() == 1; };
    const auto playsUntil = [&](const std::function<bool()>& condition) {
        return until([&] {
            if (isIdle())
                card.play(mp3, {}).reset();
            return condition();
        });
    };

    qputenv("SDL_AUDIODRIVER", "dummy");
    ASSERT_TRUE(playsUntil([] { return true; }) && until(isIdle));
    ASSERT_EQ(errorsAbout(""), 0);

    qputenv("SDL_AUDIODRIVER", "missing");
    ASSERT_TRUE(playsUntil([this] { return errorsAbout("without sound") > 0; }));
    ASSERT_TRUE(until(isIdle)) << "an unheard sound waits to come out late";

    qputenv("SDL_AUDIODRIVER", "disk");
    EXPECT_TRUE(playsUntil([this] { return std::filesystem::exists(recording); }));
    EXPECT_EQ(errorsAbout(""), 1);
}

}  // namespace
