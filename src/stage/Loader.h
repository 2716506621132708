// Brings movie and picture files into the running app. Reading happens off the event thread, and the answer comes as
// an event. Every failure is logged with the name of the file.
#pragma once

#include "platform/Files.h"
#include "platform/Handle.h"
#include "platform/Result.h"
#include "stage/MovieClip.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

inline constexpr std::string_view movieExtension = ".movie";

/// Where a movie, and each file that it names, is looked for.
enum class Source {
    package,
    storageFirst,  // should a downloaded file spoil the load, it is made again from the package alone
};

/// The file that a path stands for under that rule.
platform::File locate(const std::string& path, Source source);

/// Reads a movie at once. `path` has no extension.
platform::Result<Movie> readMovie(const std::string& path, Source source);

/// Delivers the movie's root clip, on frame 1 and playing, not yet on the stage.
platform::Handle loadMovie(const std::string& path, Source source, std::function<void(platform::Result<ClipPtr>)> done);

/// The same for a movie file that lies anywhere in the two folders. What it names is looked for beside it, if it lies
/// in the storage folder, and then in the package.
platform::Handle loadMovie(const platform::File& file, std::function<void(platform::Result<ClipPtr>)> done);

/// Reads movies that are likely to be loaded soon, so that loading one of them by the same path and source takes no
/// reading then. Forgets what was read ahead before and not loaded since. A file that changes in between is not read
/// again, which suits scenes, read a few seconds before they are shown.
void readAhead(const std::vector<std::string>& paths, Source source);

/// Delivers an SVG, PNG or JPEG file as art.
platform::Handle loadPicture(const platform::File& file, std::function<void(platform::Result<DisplayObjectPtr>)> done);

/// Stops everything in a loaded movie and takes it off the display list. Harmless for null, and when done before.
void unload(const DisplayObjectPtr& content);

}  // namespace stage
