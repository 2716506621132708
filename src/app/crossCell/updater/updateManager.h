// A pool of downloads and picture loads, told apart by id, that all report to one owner.
#pragma once

#include "app/crossCell/updater/callbacks.h"
#include "platform/Owned.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace app::crossCell::updater {

class downloader;
class imageLoader;

/// Where several entries have one id, the first is meant.
class updateManager final : public downloaderCallback, public imageLoaderCallback {
public:
    explicit updateManager(updateCallBack& owner)
        : theupdateCallback(owner)
    {
    }

    /// A few transfers at a time, and within a ceiling for each and for the whole set.
    static constexpr std::size_t MOST_AT_ONCE = 3;
    static constexpr std::uint64_t LARGEST_PICTURE = std::uint64_t{4} << 20U;  // bytes
    static constexpr std::uint64_t LARGEST_SET = std::uint64_t{32} << 20U;     // bytes, until the pool is idle

    /// Without `b_force`, a cached file is reported before this returns, unless transfers are waiting.
    void downloadImage(const std::string& url, bool b_force = true, const std::string& id = {});
    void loadImage(const std::string& path, const std::string& id, bool internalAsset = false, bool b_isSwf = false);

    /// Null until the picture has been loaded.
    [[nodiscard]] stage::DisplayObjectPtr getAssets(const std::string& id) const;
    [[nodiscard]] std::string getImageURL(const std::string& id) const;

    void unloadAdImages(const std::string& id);
    void clearLoadedImages();

    /// Ends whatever is under way; loaded pictures stay.
    void stopLoading();

    /// The pool can be used again afterwards.
    void destroy(bool b_clearImages = true);

    void imageDownloaded(const std::string& address, const std::string& id) override;
    void imageLoaded(const stage::DisplayObjectPtr& picture, const std::string& id,
                     const pictureClass& theClass) override;
    void problemError(const std::string& message, const std::string& id) override;

private:
    struct download {
        std::string url;
        std::string id;
        bool b_force = true;
    };
    struct transfer {
        platform::Owned<downloader> loader;
        std::uint64_t share = 0;  // bytes of the set's ceiling that it may take
        bool b_running = true;
    };

    void startWaiting();
    /// Gives back what the transfer for that id did not take.
    void settle(const std::string& id);

    struct imageEntry {
        std::string id;
        platform::Owned<imageLoader> loader;
        stage::DisplayObjectPtr picture;
    };

    /// -1 when there is none.
    [[nodiscard]] int getIndexInList(const std::string& id) const;

    updateCallBack& theupdateCallback;
    std::vector<transfer> lstdownloaders;
    std::deque<download> waiting;
    std::size_t running = 0;
    std::uint64_t setBytes = 0;  // saved or allowed to running transfers, since the pool was last idle
    std::vector<imageEntry> lstimageLoaders;
};

}  // namespace app::crossCell::updater
