/*
 * Feeds an MP3 held in memory to mpg123 and hands out 16-bit samples. The first `read` opens the
 * decoder and skips the offset; at the end of the file `startOver` seeks back while plays are
 * left. A `playsLeft` of zero or less means finished, and failures end there too, so later reads
 * return 0.
 */
#include "host/window/Mp3Stream.h"

#include <SDL_rwops.h>
#include <mpg123.h>

namespace host {

namespace {

mpg123_ssize_t readBytes(void* source, void* bytes, std::size_t count)
{
    return static_cast<mpg123_ssize_t>(SDL_RWread(static_cast<SDL_RWops*>(source), bytes, 1, count));
}

off_t seekBytes(void* source, off_t position, int origin)
{
    return SDL_RWseek(static_cast<SDL_RWops*>(source), position, origin);
}

void closeBytes(void* source)
{
    SDL_RWclose(static_cast<SDL_RWops*>(source));
}

}  // namespace

Mp3Stream::Mp3Stream(std::shared_ptr<const std::string> mp3, platform::Milliseconds offset, int repeats)
    : mp3(std::move(mp3))
    , offset(offset)
    , playsLeft(repeats)
    , decoder(nullptr, mpg123_delete)
{
}

bool Mp3Stream::open()
{
    decoder.reset(mpg123_new(nullptr, nullptr));
    mpg123_handle* handle = decoder.get();
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_SKIP_ID3V2, 0);
    // Clears the list of output formats, so that the one set next is the only one and mpg123 has
    // to convert to it.
    mpg123_format_none(handle);
    mpg123_format(handle, sampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_replace_reader_handle(handle, readBytes, seekBytes, closeBytes) != MPG123_OK)
        return false;
    // SDL reads the string in place. `mp3` is declared before `decoder` and so is destroyed after
    // it, which keeps the bytes alive while the decoder is being closed.
    SDL_RWops* source = SDL_RWFromConstMem(mp3->data(), static_cast<int>(mp3->size()));
    if (!source || mpg123_open_handle(handle, source) != MPG123_OK)
        return false;

    const off_t skipped = offset.count() * sampleRate / std::milli::den;
    if (skipped == 0)
        return true;
    // The scan goes through the whole file for an exact length, so it is done only where there is
    // an offset.
    const off_t length = mpg123_scan(handle) == MPG123_OK ? mpg123_length(handle) : 0;
    if (length <= 0)
        return false;
    // A long offset uses up whole plays: 25 s into a 10 s sound with 3 plays leaves 1, which
    // begins at 5 s.
    playsLeft -= skipped / length;
    return mpg123_seek(handle, skipped % length, SEEK_SET) >= 0;
}

bool Mp3Stream::startOver()
{
    // A file that yields no samples ends here, instead of being sought and read again for each
    // play.
    const bool madeSound = mpg123_tell(decoder.get()) > 0;
    return madeSound && --playsLeft > 0 && mpg123_seek(decoder.get(), 0, SEEK_SET) >= 0;
}

std::size_t Mp3Stream::read(std::span<std::int16_t> samples)
{
    if (!decoder && !open())
        playsLeft = 0;
    std::size_t filled = 0;
    while (filled < samples.size() && playsLeft > 0) {
        const auto room = samples.subspan(filled);
        std::size_t bytes = 0;
        const int outcome = mpg123_read(decoder.get(), room.data(), room.size_bytes(), &bytes);
        filled += bytes / sizeof(std::int16_t);
        if (outcome != MPG123_OK && outcome != MPG123_NEW_FORMAT && !(outcome == MPG123_DONE && startOver()))
            playsLeft = 0;
    }
    return filled;
}

}  // namespace host
