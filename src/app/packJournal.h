// What a content-pack run has begun on the disk, noted where a kill cannot lose it.
#pragma once

#include "app/contentList.h"

namespace app {

/// A run notes the names of its files before the first download, and that they are being put in place before the
/// first rename; the note goes once the downloads are gone or the new version is recorded. Whatever kills the app,
/// taking up the note then leaves the old pack or the new, recorded as such, and nothing else of the run.
class packJournal {
public:
    /// Before the downloads begin.
    static bool noteDownloads(const contentList& list);
    /// When every file has come and is safe on the disk; `takeUp` then puts them in place.
    static bool noteInstall(const contentList& list);

    /// Finishes what a noted run left: removes the downloads of one that had not finished them, or puts a pack that was
    /// going into place there, and records its version. Returns whether no note is left, which a launch sees to
    /// before anything reads the pack, and a run before it touches the files.
    static bool takeUp();

    /// For a pack that goes as a whole with its folder, and with it every file that the note names.
    static bool forget();
};

}  // namespace app
