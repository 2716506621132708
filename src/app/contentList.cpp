#include "app/contentList.h"

#include "app/dataFile.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace app {

namespace {

/// More than any device has room for, and little enough that adding to it cannot wrap.
constexpr std::uint64_t LARGEST_TOTAL = std::uint64_t{1} << 62U;  // bytes

std::optional<std::uint64_t> declaredSize(const platform::XmlElement& file)
{
    const auto text = file.child("size").text();
    const double size = text.empty() ? NAN : platform::toNumber(text);
    if (!(size >= 0))
        return std::nullopt;  // which counts as 0 in the totals
    return static_cast<std::uint64_t>(std::min(size, static_cast<double>(LARGEST_TOTAL)));
}

/// Whether one of the paths is a folder on the way to another. Such a list could never be put in place: a rename onto a
/// folder fails every time, and the run's note, which the next launch takes up first, would then stand for good.
bool blocksAnother(const std::set<std::string>& paths)
{
    return std::any_of(paths.begin(), paths.end(), [&paths](const std::string& path) {
        const std::string below = path + '/';
        const auto next = paths.lower_bound(below);
        return next != paths.end() && next->starts_with(below);
    });
}

/// A run notes its names as JSON text, in which bytes that are not UTF-8 become others: the note would then name files
/// that are not there, and an install that it finishes would pass a file that it never put in place for the new one.
bool isNotable(const std::string& name)
{
    const auto noted = platform::parseJson(platform::jsonText(name));
    return noted && *noted == name;
}

/// Why the names could not be installed safely, if they could not.
std::optional<std::string> nameFault(const std::vector<std::string>& filenames)
{
    const std::set names(filenames.begin(), filenames.end());
    std::set paths(names);
    for (const auto& name : names) {
        // The pack's folder is what a change of language removes, and what a file of the pack may replace.
        if (!platform::isAssetPath(name))
            return "a file name leads out of the pack's folder";
        if (!isNotable(name))
            return "a file name is not UTF-8";
        if (names.contains(contentList::temporaryFile(name)))
            return "a file has the temporary name of " + name;
        paths.insert(contentList::temporaryFile(name));
    }
    if (blocksAnother(paths))
        return "a file stands where another needs a folder";
    return std::nullopt;
}

}  // namespace

platform::Result<contentList> contentList::parse(std::string_view text)
{
    const auto root = platform::XmlElement::parse(text);
    if (!root)
        return platform::Failure{root.error()};

    const auto files = root->child("files");
    contentList list;
    list.filesVersion = dataFile::version(files);
    for (const auto& file : files.children("file")) {
        list.filestoDownload.push_back(file.child("filename").text());
        list.declared.push_back(declaredSize(file));
        list.sizes.push_back(std::min(list.totalsize() + list.declared.back().value_or(0), LARGEST_TOTAL));
    }

    if (const auto fault = nameFault(list.filestoDownload))
        return platform::Failure{*fault};
    return list;
}

bool contentList::removeTemporaryFiles(const std::vector<std::string>& filenames)
{
    bool b_removed = true;
    for (const auto& name : filenames)
        b_removed = platform::files().remove(temporaryFile(name)) && b_removed;
    return b_removed;
}

std::uint64_t contentList::largestTotal() const
{
    std::uint64_t total = 0;
    for (const auto& size : declared)
        total = std::min(total + size.value_or(platform::Files::largestRead), LARGEST_TOTAL);
    return total;
}

double contentList::fractionDone(std::size_t index, double partOfFile) const
{
    if (totalsize() == 0)
        return (static_cast<double>(index) + partOfFile) / static_cast<double>(filestoDownload.size());
    const double done = static_cast<double>(sizes[index]) + partOfFile * static_cast<double>(sizeOf(index));
    return done / static_cast<double>(totalsize());
}

}  // namespace app
