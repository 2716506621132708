// The idle prompts: while a scene waits, the character speaks one clip after each quiet spell. Once all have been
// spoken in vain, the inactivity time-out starts, which ends the mode.
#pragma once

#include "app/titleTimeout.h"
#include "platform/Audio.h"

namespace app::appcode {
class sceneManager;
}

namespace app::appcode::audio {

class idleSounds {
public:
    idleSounds(sceneManager& manager, mainBase& root);

    /// The clip starts loading at once.
    void addSound(const std::string& path);
    /// Also stops prompting.
    void clearSounds();

    /// Begins with a quiet spell and the first clip. Does nothing while it is started.
    void startTimer();
    /// Stops the prompts and the time-out.
    void stopTimer();
    /// A time-out that is running goes on during the pause. Resuming begins a fresh cycle.
    void pause(bool paused);
    void destroy() { stopTimer(); }

    bool b_useGlobalCounter = false;  // the hot-spot counter chooses the clip

private:
    void waitForPrompt();
    void playPrompt();
    void soundCompleted();
    /// Moves on to the next clip, and waits for its turn.
    void startTimer1();
    void clearTimer();

    sceneManager& thesceneController;
    titleTimeout thetitleTimeout;
    std::vector<std::shared_ptr<platform::Sound>> lstSounds;
    std::size_t icurrentSound = 0;
    bool b_Started = false;
    bool b_sequenceCompleted = false;  // the time-out has been started
    platform::Timer intervalTime;
    std::unique_ptr<platform::SoundChannel> theSoundChannel;
};

}  // namespace app::appcode::audio
