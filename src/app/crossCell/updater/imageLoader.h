// Loads one picture or movie from the storage folder, the package or the download cache. A placeholder stands in for
// a file that is missing.
#pragma once

#include "app/crossCell/updater/callbacks.h"
#include "platform/Files.h"

#include <optional>
#include <string>

namespace app::crossCell::updater {

class imageLoader {
public:
    explicit imageLoader(imageLoaderCallback& owner)
        : bcallBack(owner)
    {
    }

    /// `url` is a relative path or a local address. A missing `internalAsset` is a failure, reported at once.
    void loadImage(const std::string& url, const std::string& id, bool internalAsset = false, bool b_isSwf = false);

    /// The storage copy of a relative path, which counts only for languages other than "us", or else the packaged one.
    static std::optional<platform::File> checkFileExistForInitAd(const std::string& path);

    void stopLoading() { loader.cancel(); }
    void destroy();

    std::string theId;
    std::string theURL;         // as it was asked for
    std::string theStorageURL;  // as it was settled on, even where the placeholder stands in

private:
    template <typename Content>
    void loaded(const platform::Result<Content>& result);

    imageLoaderCallback& bcallBack;
    platform::Handle loader;
    stage::DisplayObjectPtr content;
};

}  // namespace app::crossCell::updater
