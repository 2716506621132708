// Sound playback timed by the event loop's clock and each file's length, so that the app runs alike with and without a
// sound card. A speaker, where there is one, follows along.
#pragma once

#include "platform/Audio.h"

#include <map>

namespace host {

class Speaker;

class ClockedAudio : public platform::Audio {
public:
    /// `speaker` may be null.
    explicit ClockedAudio(Speaker* speaker);
    ~ClockedAudio() override;

    std::shared_ptr<platform::Sound> load(const platform::File& file) override;
    [[nodiscard]] std::unique_ptr<platform::SoundChannel> play(std::shared_ptr<platform::Sound> sound,
                                                               platform::PlayOptions options,
                                                               std::function<void()> onComplete) override;
    void stopAll() override;
    void setGlobalVolume(double volume) override;
    [[nodiscard]] double globalVolume() const override { return masterVolume; }
    [[nodiscard]] std::vector<std::string> playing() const override;

private:
    class Channel;
    class LoadedSound;

    Speaker* speaker;
    std::map<std::pair<platform::Folder, std::string>, std::weak_ptr<LoadedSound>> sounds;
    std::vector<Channel*> channels;  // those that have not ended, oldest first
    double masterVolume = 1;
};

}  // namespace host
