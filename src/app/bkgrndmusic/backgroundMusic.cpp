#include "app/bkgrndmusic/backgroundMusic.h"

#include "app/mainBase.h"

namespace app::bkgrndmusic {

void backgroundMusic::playAudio(int index)
{
    setAudioForBkGround(index);
    playSound();
}

void backgroundMusic::fadeOutMusic()
{
    cleartimer();
    if (musicAllowed())
        fadeOut([] { mainBase::playBKMusic(false); });
}

}  // namespace app::bkgrndmusic
