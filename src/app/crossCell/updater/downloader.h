// Fetches one address at a time into the download cache, under the last segment of that address.
#pragma once

#include "app/crossCell/updater/callbacks.h"
#include "platform/Result.h"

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
    /// cache file before this returns; a failure always arrives later.
    void download(const std::string& url, const std::string& id, bool b_allow = true, bool b_force = false);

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
};

}  // namespace app::crossCell::updater
