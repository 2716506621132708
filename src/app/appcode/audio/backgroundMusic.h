// The music under the scenes of one mode, which obeys the music and sound options.
#pragma once

#include "app/appcode/audio/musicLoop.h"

namespace app::appcode::audio {

class backgroundMusic final : public musicLoop {
public:
    static constexpr int selectedSound = -1;

    void addSound(std::shared_ptr<platform::Sound> sound) { lstSounds.push_back(std::move(sound)); }
    void startMusic(int index = selectedSound);
    void stopMusic(bool fade = false);
    /// Resuming starts the tune from its beginning.
    void pause(bool paused);

private:
    bool b_BgMusicPlaying = false;  // a pause leaves it set
};

}  // namespace app::appcode::audio
