// Movies read before anybody asks for them, so that a scene which follows another arrives without waiting for its
// files to be read and its art decoded. What is read ahead and never asked for is the only cost: the memory of one
// scene, until the next guess replaces it.
#pragma once

#include "platform/Handle.h"
#include "platform/Result.h"
#include "stage/Loader.h"

#include <functional>
#include <memory>
#include <vector>

namespace stage {

class ReadAhead {
public:
    /// Runs off the event thread.
    using Job = std::function<platform::Result<Movie>()>;
    using Delivery = std::function<void(platform::Result<Movie>)>;

    ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    ~ReadAhead();

    /// Reads a movie off the event thread, unless it is being read ahead already.
    void start(const std::string& path, Source source, Job job);

    /// Takes over the reading of that movie, whether or not it is done: `deliver` is called as an event, never from
    /// inside this call. Null when it was not read ahead.
    [[nodiscard]] std::optional<platform::Handle> take(const std::string& path, Source source, Delivery deliver);

    /// Forgets whatever was read ahead and not taken.
    void clear();

private:
    struct Reading;

    void arrived(const std::shared_ptr<Reading>& reading, platform::Result<Movie> movie);

    std::vector<std::shared_ptr<Reading>> readings;
};

}  // namespace stage
