#include "app/appcode/audio/backgroundMusic.h"

namespace app::appcode::audio {

void backgroundMusic::startMusic(int index)
{
    if (index != selectedSound)
        icurrentSound = index;
    if (!musicAllowed())
        return;
    playSound();
    b_BgMusicPlaying = true;
}

void backgroundMusic::stopMusic(bool fade)
{
    if (!musicAllowed())
        return;
    b_BgMusicPlaying = false;
    if (fade)
        fadeOut([this] { stopTheSound(); });
    else
        stopTheSound();
}

void backgroundMusic::pause(bool paused)
{
    if (paused)
        stopTheSound();
    else if (b_BgMusicPlaying)
        playSound();
}

}  // namespace app::appcode::audio
