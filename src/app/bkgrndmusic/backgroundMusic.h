// The app-wide music player. Whether it may play is for its caller to decide; this edition gives it no tunes.
#pragma once

#include "app/appcode/audio/musicLoop.h"

namespace app::bkgrndmusic {

class backgroundMusic final : public appcode::audio::musicLoop {
public:
    /// Selects a tune without playing it.
    void setAudioForBkGround(int index = 0) { icurrentSound = index; }
    void playAudio(int index = 0);
    /// Does nothing while music or sound is switched off.
    void fadeOutMusic();
};

}  // namespace app::bkgrndmusic
