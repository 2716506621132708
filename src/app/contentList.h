// The list of a content pack's files, as the update server gives it.
#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct contentList {
    /// Fails for text that is ill-formed, or names a file that could not be installed safely.
    static platform::Result<contentList> parse(std::string_view text);

    /// Where a file of the pack lies between its download and its installation.
    static std::string temporaryFile(const std::string& filename) { return filename + "dup"; }
    /// Those of all of the files. Each that can go goes, though another cannot, since the room that they take is the
    /// device's; returns whether every place is clear.
    static bool removeTemporaryFiles(const std::vector<std::string>& filenames);

    [[nodiscard]] std::uint64_t totalsize() const { return sizes.back(); }
    /// The most that the pack may take on the disk: a file without a declared size may be as large as any that the app
    /// reads.
    [[nodiscard]] std::uint64_t largestTotal() const;
    [[nodiscard]] std::uint64_t sizeOf(std::size_t index) const { return sizes[index + 1] - sizes[index]; }
    /// The size that the list gives the file, where it gives one that is a number.
    [[nodiscard]] std::optional<std::uint64_t> declaredSizeOf(std::size_t index) const { return declared[index]; }

    /// How much of the pack is in, by the declared sizes, when that part of the file of that index is. Where
    /// no sizes are declared, every file counts the same.
    [[nodiscard]] double fractionDone(std::size_t index, double partOfFile) const;

    double filesVersion = 0;
    std::vector<std::string> filestoDownload;
    std::vector<std::uint64_t> sizes{0};  // bytes before each file, and then in all
    std::vector<std::optional<std::uint64_t>> declared;
};

}  // namespace app
