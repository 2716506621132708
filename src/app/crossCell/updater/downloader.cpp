#include "app/crossCell/updater/downloader.h"

#include "app/globalSettings.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace app::crossCell::updater {

namespace {

constexpr int LAUNCH_NUM_AFTER_DOWNLOAD = 3;

}  // namespace

void downloader::download(const std::string& url, const std::string& id, bool b_allow, bool b_force,
                          std::uint64_t largest)
{
    globalSettings::launchNum = LAUNCH_NUM_AFTER_DOWNLOAD;
    destroy();
    theId = id;
    savedBytes = 0;
    const auto thefilename = url.substr(url.rfind('/') + 1);
    downloadFile = CACHE_FOLDER + thefilename;

    if (!platform::isConfined(thefilename)) {
        urlStream = platform::after({}, [this] { reportProblem("downloader:the address names no file"); });
    } else if (b_allow && (b_force || !platform::files().exists(platform::storageFile(downloadFile)))) {
        platform::HttpRequest request{url};
        request.largest = largest;
        urlStream = platform::http().fetch(request, std::bind_front(&downloader::answered, this));
        if (!urlStream)
            platform::logError("downloader: cannot request " + url);
    } else {
        reportFile();
    }
}

std::optional<std::string> downloader::getFileContents() const
{
    auto text = platform::files().read(platform::storageFile(downloadFile));
    return text ? std::optional(std::move(*text)) : std::nullopt;
}

void downloader::answered(const platform::Result<std::string>& bytes)
{
    if (!bytes) {
        reportProblem("downloader:onDownload_IOErrorHandler :: " + bytes.error());
    } else if (!platform::files().write(downloadFile, *bytes)) {
        reportProblem("downloader:downloaded file could not be saved");
    } else {
        platform::files().excludeFromBackup(downloadFile);
        savedBytes = bytes->size();
        reportFile();
    }
}

// The owner gets a copy of the id, since it may start the next download from inside the report.

void downloader::reportFile()
{
    thecallBack.imageDownloaded(platform::files().url(platform::storageFile(downloadFile)), std::string(theId));
}

void downloader::reportProblem(const std::string& message)
{
    thecallBack.problemError(message, std::string(theId));
}

}  // namespace app::crossCell::updater
