// What the two music players share: a list of tunes, of which the selected one loops without end and can fade out.
#pragma once

#include "platform/Audio.h"

namespace app::appcode::audio {

class musicLoop {
public:
    /// Starts the selected tune from its beginning; with none at that index, there is silence.
    void playSound();
    /// Stops the tune and any fade.
    void stopTheSound();
    /// Cancels a fade, leaving the volume where it is.
    void cleartimer() { myTween.cancel(); }
    void destroy() { stopTheSound(); }

    std::vector<std::shared_ptr<platform::Sound>> lstSounds;

protected:
    ~musicLoop() = default;

    /// The parents have left both the music and the sound on.
    static bool musicAllowed();

    /// Fades the playing tune, and calls `onQuiet` once it can hardly be heard.
    void fadeOut(std::function<void()> onQuiet);

    int icurrentSound = 0;

private:
    void soundCompleted();
    [[nodiscard]] bool hasSelectedTune() const;
    [[nodiscard]] bool isSounding() const { return theSoundChannel != nullptr; }

    std::unique_ptr<platform::SoundChannel> theSoundChannel;
    platform::Milliseconds startedAt{};
    platform::Handle myTween;
};

}  // namespace app::appcode::audio
