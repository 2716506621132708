#include "host/device/ClockedAudio.h"

#include "host/device/Mp3.h"
#include "host/device/Speaker.h"
#include "platform/Device.h"
#include "platform/EventLoop.h"
#include "platform/Log.h"
#include "platform/Signal.h"

#include <algorithm>
#include <utility>

namespace host {

using platform::Microseconds;

namespace {

/// Keeps a sound that is repeated without end within the range of the clock.
constexpr std::chrono::hours longestPlay{24 * 365};

struct Content {
    Microseconds length{};
    std::shared_ptr<const std::string> mp3;  // kept only for a speaker
};

platform::Result<Content> readMp3(platform::Files& files, const platform::File& file, bool audible)
{
    auto bytes = files.read(file);
    if (!bytes)
        return platform::Failure{bytes.error()};
    const auto length = mp3Length(*bytes);
    if (!length)
        return platform::Failure{"is not an MP3 file"};
    return Content{*length, audible ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr};
}

/// A downloaded sound that is damaged gives way to the packaged one of its path, as a downloaded movie does.
platform::Result<Content> readContent(platform::Files& files, const platform::File& file, bool audible)
{
    auto content = readMp3(files, file, audible);
    if (content || file.folder != platform::Folder::storage || !platform::isAssetPath(file.path))
        return content;
    auto packaged = readMp3(files, platform::packageFile(file.path), audible);
    if (!packaged)
        return content;
    platform::logError("the downloaded " + file.path + " " + content.error() + ", and the packaged one plays");
    return packaged;
}

Microseconds playingTime(Microseconds length, const platform::PlayOptions& options)
{
    const auto whole = std::min<std::chrono::duration<double, std::micro>>(length * 1.0 * options.repeats, longestPlay);
    return std::max(std::chrono::round<Microseconds>(whole) - options.offset, Microseconds::zero());
}

}  // namespace

class ClockedAudio::LoadedSound final : public platform::Sound {
public:
    LoadedSound(const platform::File& file, bool audible)
        : path(file.path)
    {
        reading = platform::inBackground(
            [&files = platform::files(), file, audible] { return readContent(files, file, audible); },
            [this](platform::Result<Content> result) {
                if (!result)
                    platform::logError("cannot play " + path + ": " + result.error());
                content = result ? std::move(*result) : Content{};
                becameReady.notify();
            });
    }

    const std::string path;
    std::optional<Content> content;  // once it is ready; of no length when it cannot be played
    platform::Signal<> becameReady;

private:
    platform::Handle reading;
};

class ClockedAudio::Channel final : public platform::SoundChannel {
public:
    Channel(ClockedAudio& owner, std::shared_ptr<LoadedSound> loaded, platform::PlayOptions wanted,
            std::function<void()> onComplete)
        : audio(&owner)
        , sound(std::move(loaded))
        , options{std::max(wanted.offset, {}), std::max(wanted.repeats, 1), wanted.volume}
        , onComplete(std::move(onComplete))
    {
        audio->channels.push_back(this);
        if (sound->content)
            start();
        else
            waiting = sound->becameReady.connect([this] { start(); });
    }

    ~Channel() override { stop(); }

    void setVolume(double volume) override
    {
        options.volume = volume;
        applyVolume();
    }

    void applyVolume()
    {
        if (voice)
            voice->setVolume(loudness());
    }

    void stop()
    {
        if (audio)
            std::erase(std::exchange(audio, nullptr)->channels, this);
        waiting.cancel();
        voice.reset();
        sound.reset();
    }

    [[nodiscard]] const std::string& path() const { return sound->path; }

private:
    [[nodiscard]] double loudness() const { return options.volume * audio->masterVolume; }

    void start()
    {
        const Microseconds duration = playingTime(sound->content->length, options);
        if (sound->content->mp3 && duration > Microseconds::zero())
            voice = audio->speaker->play(sound->content->mp3, {options.offset, options.repeats, loudness()});
        waiting = platform::loop().schedule(platform::loop().now() + duration, [this] { complete(); });
    }

    void complete()
    {
        if (voice)
            voice->letRingOut();
        // Held during the completion, which often plays the same sound again.
        const auto finished = sound;
        stop();
        if (const auto completion = std::exchange(onComplete, nullptr))
            completion();
    }

    ClockedAudio* audio;  // null once the channel has ended
    std::shared_ptr<LoadedSound> sound;
    platform::PlayOptions options;
    std::function<void()> onComplete;
    std::unique_ptr<Speaker::Voice> voice;
    platform::Handle waiting;  // for the sound to be ready, and then for its end
};

ClockedAudio::ClockedAudio(Speaker* speaker)
    : speaker(speaker)
{
}

ClockedAudio::~ClockedAudio()
{
    ClockedAudio::stopAll();
}

std::shared_ptr<platform::Sound> ClockedAudio::load(const platform::File& file)
{
    std::erase_if(sounds, [](const auto& entry) { return entry.second.expired(); });
    auto& known = sounds[{file.folder, file.path}];
    auto sound = known.lock();
    if (!sound)
        known = sound = std::make_shared<LoadedSound>(file, speaker != nullptr);
    return sound;
}

std::unique_ptr<platform::SoundChannel> ClockedAudio::play(std::shared_ptr<platform::Sound> sound,
                                                           platform::PlayOptions options,
                                                           std::function<void()> onComplete)
{
    return std::make_unique<Channel>(*this, std::static_pointer_cast<LoadedSound>(sound), options,
                                     std::move(onComplete));
}

void ClockedAudio::stopAll()
{
    while (!channels.empty())
        channels.back()->stop();
}

void ClockedAudio::setGlobalVolume(double volume)
{
    masterVolume = volume;
    for (Channel* channel : channels)
        channel->applyVolume();
}

std::vector<std::string> ClockedAudio::playing() const
{
    std::vector<std::string> paths;
    paths.reserve(channels.size());
    for (const Channel* channel : channels)
        paths.push_back(channel->path());
    return paths;
}

}  // namespace host
