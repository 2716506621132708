// Turns a movie file, and the files that it names, into symbols. It touches nothing of the stage, so a worker may run
// it.
#pragma once

#include "stage/Graphics.h"
#include "stage/Loader.h"
#include "stage/reading/Node.h"

#include <map>

namespace stage::reading {

/// Reads one movie.
class MovieReader {
public:
    MovieReader(platform::Files& files, Graphics& graphics, Source source);

    platform::Result<Movie> read(const platform::File& file);

    [[nodiscard]] platform::File locate(const std::string& path);
    [[nodiscard]] bool usedStorage() const { return storageUsed; }

private:
    struct Built {
        SymbolPtr symbol;
        int depth = 1;
        int instances = 1;  // the most that one instance of it holds at once, itself included
    };

    // Only the JSON library's destructor may throw here: it allocates as it takes a deep document apart, and running
    // out of memory there ends the program, as anywhere else.
    // NOLINTNEXTLINE(bugprone-exception-escape)
    struct Document {
        platform::Json json;
        std::string name;
        std::map<std::string, Built> built;  // a null symbol marks one that is being built

        [[nodiscard]] Node top() const { return {json, name}; }
    };

    Document& open(const platform::File& file);
    std::string bytesOf(const platform::File& file);
    platform::File assetNamedBy(const Node& node, const std::string& path);

    Built resolve(Document& document, const Node& reference, int depth);
    Built build(Document& document, const std::string& name, int depth);
    Built readClip(Document& document, const Node& node, int depth);
    ArtSymbol readArt(const Node& node);
    SoundCue readCue(const Node& node, int frames);

    platform::Files& files;
    Graphics& graphics;
    Source source;
    bool storageUsed = false;
    std::map<std::string, Document> documents;
    std::vector<platform::File> sounds;
};

}  // namespace stage::reading
