#include "app/appcode/audio/musicLoop.h"

#include "app/globalSettings.h"
#include "platform/Device.h"
#include "stage/Tween.h"

#include <utility>

namespace app::appcode::audio {

namespace {

constexpr int repeats = 1000;
constexpr platform::Milliseconds shortestRun{1000};  // of all the repeats; a tune that ends sooner cannot be played
constexpr platform::Milliseconds fadeTime{3000};
constexpr double quietVolume = 0.1;

}  // namespace

bool musicLoop::musicAllowed()
{
    return globalSettings::BG_Ground_Music_ON && !globalSettings::b_MuteAudio;
}

void musicLoop::playSound()
{
    stopTheSound();
    if (!hasSelectedTune())
        return;
    startedAt = platform::now();
    theSoundChannel =
        platform::audio().play(lstSounds[icurrentSound], {.repeats = repeats}, [this] { soundCompleted(); });
}

bool musicLoop::hasSelectedTune() const
{
    return icurrentSound >= 0 && std::cmp_less(icurrentSound, lstSounds.size());
}

void musicLoop::soundCompleted()
{
    if (platform::now() - startedAt >= shortestRun)
        playSound();
}

void musicLoop::stopTheSound()
{
    cleartimer();
    theSoundChannel.reset();
}

void musicLoop::fadeOut(std::function<void()> onQuiet)
{
    if (!isSounding())
        return;
    myTween = stage::tween(1, 0, fadeTime, [this, onQuiet = std::move(onQuiet)](double volume) {
        theSoundChannel->setVolume(volume);
        if (volume <= quietVolume)
            onQuiet();
    });
}

}  // namespace app::appcode::audio
