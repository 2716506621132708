#include "app/contentList.h"

#include "app/dataFile.h"
#include "platform/Files.h"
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

    const std::set names(list.filestoDownload.begin(), list.filestoDownload.end());
    for (const auto& name : names) {
        if (!platform::isConfined(name))
            return platform::Failure{"a file name leads out of the storage folder"};
        if (names.contains(temporaryFile(name)))
            return platform::Failure{"a file has the temporary name of " + name};
    }
    return list;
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
