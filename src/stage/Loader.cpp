/*
 * Loads movies and pictures in two steps: a worker reads and decodes files, then a callback builds
 * display objects from the result and hands them to done. Reading collects what the worker needs
 * before it starts, and attaching makes the callback for movies. Movies can be read ahead, and
 * loadMovie by path takes over such a reading before it starts one of its own. readMovie does the
 * same reading directly on the calling thread.
 */
#include "stage/Loader.h"

#include "platform/Device.h"
#include "platform/EventLoop.h"
#include "platform/Log.h"
#include "stage/Art.h"
#include "stage/ReadAhead.h"
#include "stage/Stage.h"
#include "stage/reading/MovieReader.h"

namespace stage {

using platform::Failure;
using platform::Result;
using reading::MovieReader;

namespace {

/// What a worker needs of the device and the stage, taken on the event thread.
struct Reading {
    platform::Files& files = platform::files();
    Graphics& graphics = current().graphics();

    [[nodiscard]] Result<Movie> file(MovieReader& reader, const platform::File& file) const
    {
        auto movie = reader.read(file);
        if (!movie)
            platform::logError("cannot load " + files.url(file) + ": " + movie.error());
        return movie;
    }

    [[nodiscard]] Result<Movie> asset(const std::string& path, Source source) const
    {
        if (!platform::isAssetPath(path)) {
            platform::logError("cannot load " + path + ": the path leaves the asset tree");
            return Failure{path + ": the path leaves the asset tree"};
        }
        MovieReader reader(files, graphics, source);
        auto movie = file(reader, reader.locate(path + std::string(movieExtension)));
        // When a movie fails after files from storage were used, it is read again from the package
        // alone. The first failure is already logged by then.
        return !movie && reader.usedStorage() ? asset(path, Source::package) : std::move(movie);
    }
};

std::function<void(Result<Movie>)> attaching(std::function<void(Result<ClipPtr>)> done)
{
    return [done = std::move(done)](const Result<Movie>& movie) {
        if (!movie) {
            done(Failure{movie.error()});
            return;
        }
        // The clip is made here and not by the worker, because the counter behind display object
        // ids has no lock.
        const auto root = std::make_shared<MovieClip>();
        root->attach(*movie);
        done(root);
    };
}

/// Reads a movie off the event thread, owning all that it uses.
auto reader(const std::string& path, Source source)
{
    // The capture is evaluated when the lambda is made, so current() is called on the caller's
    // thread and not in the worker.
    return [reading = Reading(), path, source] { return reading.asset(path, source); };
}

template <typename Read>
platform::Handle loadWith(Read read, std::function<void(Result<ClipPtr>)> done)
{
    return platform::inBackground(std::move(read), attaching(std::move(done)));
}

}  // namespace

platform::File locate(const std::string& path, Source source)
{
    return MovieReader(platform::files(), current().graphics(), source).locate(path);
}

Result<Movie> readMovie(const std::string& path, Source source)
{
    return Reading().asset(path, source);
}

void readAhead(const std::vector<std::string>& paths, Source source)
{
    auto& ahead = current().readAhead();
    // Readings kept for earlier paths are dropped first.
    ahead.clear();
    for (const auto& path : paths)
        ahead.start(path, source, reader(path, source));
}

platform::Handle loadMovie(const std::string& path, Source source, std::function<void(Result<ClipPtr>)> done)
{
    // done is copied here, since it is still needed below when nothing was read ahead for this
    // path and source.
    if (auto taken = current().readAhead().take(path, source, attaching(done)))
        return std::move(*taken);
    return loadWith(reader(path, source), std::move(done));
}

platform::Handle loadMovie(const platform::File& file, std::function<void(Result<ClipPtr>)> done)
{
    const auto read = [reading = Reading(), file] {
        // A file outside storage is read with the package alone. A failure is not tried again
        // here, unlike in asset.
        const auto source = file.folder == platform::Folder::storage ? Source::storageFirst : Source::package;
        MovieReader reader(reading.files, reading.graphics, source);
        return reading.file(reader, file);
    };
    return loadWith(read, std::move(done));
}

platform::Handle loadPicture(const platform::File& file, std::function<void(Result<DisplayObjectPtr>)> done)
{
    const auto read = [reading = Reading(), file] {
        const auto bytes = reading.files.read(file);
        return bytes ? reading.graphics.decodePicture(*bytes) : Failure{bytes.error()};
    };
    return platform::inBackground(read, [file, done = std::move(done)](const auto& picture) {
        if (picture) {
            done(DisplayObjectPtr(std::make_shared<Art>(ArtSymbol{*picture})));
            return;
        }
        platform::logError("cannot load " + file.path + ": " + picture.error());
        done(Failure{picture.error()});
    });
}

void unload(const DisplayObjectPtr& content)
{
    // Null falls through both tests, and content that is not a clip is only removed.
    if (const auto clip = std::dynamic_pointer_cast<MovieClip>(content))
        clip->stopAll();
    if (content)
        content->removeFromParent();
}

}  // namespace stage
