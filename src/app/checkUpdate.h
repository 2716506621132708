// One run of the content-pack update: asks the server for a newer pack, streams its files to temporary ones behind a
// progress panel, and installs them when the last has come.
#pragma once

#include "app/contentList.h"
#include "platform/Time.h"
#include "stage/MovieClip.h"

#include <optional>
#include <string>

namespace platform {
struct HttpProgress;
}

namespace app {

class progress;

/// Make it with std::make_shared and add it to the root clip, from whose movie it takes its panel.
class checkUpdate final : public stage::MovieClip {
public:
    /// The CustomEvent that ends the run. Its `param` is a `resultCode`.
    static constexpr std::string_view FINISHED = "finished";

    enum resultCode : int {
        DONE = 0,  // also when there is nothing newer
        CANCELLED = 1,
        ACCESS_ERROR = 2,
        INCOMPLETE = 3,
        UNREACHABLE = 4,
        NOT_ENOUGH_SPACE = 5,
        TIMED_OUT = 6,
        LIST_ERROR = 10,
    };

    /// `folder` is the address of the pack, ending in "/". The run starts at once, and always reports later.
    checkUpdate(std::string folder, std::string listName);

    /// Drops the run: it downloads, installs and reports nothing more.
    void destroy();

private:
    void probed(bool b_reachable);
    void listArrived(const platform::Result<std::string>& text);
    [[nodiscard]] bool packFits() const;
    void showPanel();
    void showProgress(double partOfFile) const;

    void fetchNextFile();
    void bytesArrived(const platform::HttpProgress& report);
    void transferEnded(const std::optional<platform::Failure>& failure);
    [[nodiscard]] std::optional<std::string> sizeFault() const;
    void cancelDownloads();
    void secureDownloads();
    void install();

    void fail(const std::string& reason);
    void finish(resultCode code);
    [[nodiscard]] std::string freshAddress(const std::string& name) const;

    const std::string sourcefolder;
    const std::string xmlfile;
    contentList theList;
    std::size_t filenum = 0;
    std::string downloadedfile;      // the temporary file being written
    std::uint64_t bytesWritten = 0;  // to it
    bool b_downloading = false;      // temporary files of this run may lie on the disk
    std::shared_ptr<progress> mcProgress;
    /// A movie without a progress panel leaves the download to run unseen.
    [[nodiscard]] bool hasPanel() const { return mcProgress != nullptr; }

    platform::Handle currentStep;  // the probe, a request, or the wait for the disk
    platform::Timer myTimeout;
    platform::Handle cancelListener;
};

}  // namespace app
