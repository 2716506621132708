/*
 * Opens the sound device when needed and closes it afterwards, on the `keeper` thread. `play`
 * raises `soundStarted` and adds the sound to the mixer; `serve` wakes, and `playUntilSilent`
 * keeps the device open while there is something to play. Meanwhile SDL calls `fillBlock` on its
 * own audio thread, which takes samples from the mixer without `stateMutex`.
 */
#include "host/window/SoundCard.h"

#include "host/window/Mp3Stream.h"
#include "platform/Log.h"

#include <SDL.h>

#include <dlfcn.h>
#include <utility>

namespace host {

namespace {

constexpr Uint16 blockFrames = 512;  // 23 ms

void fillBlock(void* mixer, Uint8* bytes, int byteCount)
{
    // 512 stereo frames are 2048 bytes and so 1024 samples.
    const std::size_t count = static_cast<std::size_t>(byteCount) / sizeof(std::int16_t);
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<std::int16_t*>(bytes), count});
}

/// Without a card ALSA prints a screenful of its own, where our one line will do.
void hushAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Looked up at run time, so nothing here links to ALSA. Where its library is not loaded, the
    // lookup gives null and nothing is done.
    if (void* setHandler = ::dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        struct Ignore {
            static void error(const char*, int, const char*, int, const char*, ...) {}
        };
        reinterpret_cast<int (*)(Handler)>(setHandler)(Ignore::error);
    }
}

/// SDL_AUDIODRIVER=disk records the mix, and would begin its file anew each time that the device is opened.
bool isRecording()
{
    return std::string_view(SDL_GetCurrentAudioDriver()) == "disk";
}

}  // namespace

// `keeper` is the last member, so its thread starts when the others exist and is stopped and
// joined before they are destroyed.
SoundCard::SoundCard(platform::Milliseconds lingering)
    : lingering(lingering)
    , keeper([this](const std::stop_token& stop) { serve(stop); })
{
}

std::unique_ptr<Speaker::Voice> SoundCard::play(std::shared_ptr<const std::string> mp3,
                                                const platform::PlayOptions& options)
{
    // Held over both the flag and the new source, so that `serve` cannot drop the sound or find
    // silence in between.
    const std::lock_guard lock(stateMutex);
    if (missing)
        return nullptr;
    soundStarted = true;
    stateChanged.notify_one();
    return mixer.play(std::move(mp3), options);
}

void SoundCard::serve(const std::stop_token& stop)
{
    bool wasFound = false;
    bool hasComplained = false;
    std::unique_lock lock(stateMutex);
    while (!missing && stateChanged.wait(lock, stop, [this] { return soundStarted; }) && !stop.stop_requested()) {
        // `playUntilSilent` locks the same mutex, and `play` must not wait while a device is being
        // opened.
        lock.unlock();
        const bool opened = playUntilSilent(stop);
        // Copied before SDL_Quit, since SDL keeps only its latest error.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        lock.lock();
        wasFound = wasFound || opened;
        // Only if the very first attempt fails is the device missing for good. The loop then ends,
        // and `play` returns null from then on.
        missing = !wasFound;
        if (!opened) {
            // Without this the loop would try the device again at once, instead of waiting for the
            // next sound.
            soundStarted = false;
            mixer.dropAll();
            if (!std::exchange(hasComplained, true))
                platform::logError("playing without sound: " + reason);
        }
    }
}

bool SoundCard::playUntilSilent(const std::stop_token& stop)
{
    hushAlsa();
    // SDL would otherwise catch SIGINT and SIGTERM, which QuitSignals handles.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Wobbet");
    const SDL_AudioSpec format{.freq = Mp3Stream::sampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = Mp3Stream::channelCount,
                               .samples = blockFrames,
                               .callback = fillBlock,
                               .userdata = &mixer};
    const auto device = SDL_Init(SDL_INIT_AUDIO) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
    if (device == 0)
        return false;
    SDL_PauseAudioDevice(device, 0);

    std::unique_lock lock(stateMutex);
    // The predicate is never true, so a notice from `play` does not cut the wait short; only a
    // stop does. After each wait the device stays open if a sound has started meanwhile, one is
    // still in the mixer, or the mix is being recorded.
    while (!stop.stop_requested() && (std::exchange(soundStarted, false) || !mixer.isSilent() || isRecording()))
        stateChanged.wait_for(lock, stop, lingering, [] { return false; });
    // The device is still open here; SDL_Quit in `serve` closes it.
    return true;
}

}  // namespace host
