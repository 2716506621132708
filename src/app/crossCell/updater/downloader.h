// Fetches one address at a time into the download cache, under the last segment of that address.
#pragma once

#include "app/crossCell/updater/callbacks.h"
#include "platform/Http.h"
#include "platform/Result.h"

#include <cstdint>

#include <optional>
#include <string>

namespace app::crossCell::updater {

class downloader {
public:
    static constexpr const char* CACHE_FOLDER = "adImages/";

    explicit downloader(downloaderCallback& owner)
        : thecallBack(owner)
    {
    }

    /// Replaces a download that is running. When no request is needed, or none is allowed, the owner hears of the
    /// cache file before this returns; a failure always arrives later. An answer longer than `largest` fails.
    void download(const std::string& url, const std::string& id, bool b_allow = true, bool b_force = false,
                  std::uint64_t largest = platform::HttpRequest::largestAnswer);

    /// What the last download brought: 0 for a cached file, and until it has been saved.
    [[nodiscard]] std::uint64_t bytesSaved() const { return savedBytes; }
    [[nodiscard]] const std::string& currentId() const { return theId; }

    [[nodiscard]] std::optional<std::string> getFileContents() const;

    /// Ends the running download unreported. The downloader can be used again.
    void destroy() { urlStream.cancel(); }

private:
    void answered(const platform::Result<std::string>& bytes);
    void reportFile();
    void reportProblem(const std::string& message);

    downloaderCallback& thecallBack;
    std::string theId;
    std::string downloadFile;  // in the storage folder
    platform::Handle urlStream;
    std::uint64_t savedBytes = 0;
};

}  // namespace app::crossCell::updater
