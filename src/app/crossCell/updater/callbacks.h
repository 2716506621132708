// The roles through which downloads and picture loads report to their owners.
#pragma once

#include "platform/Watched.h"
#include "stage/DisplayObject.h"

#include <functional>
#include <string>

namespace app::crossCell::updater {

/// Makes a picture that is part of the program instead of a file. Usually empty.
using pictureClass = std::function<stage::DisplayObjectPtr()>;

/// The owner of a `downloader`.
class downloaderCallback {
public:
    virtual ~downloaderCallback() = default;
    virtual void imageDownloaded(const std::string& address, const std::string& id) = 0;
    virtual void problemError(const std::string& message, const std::string& id) = 0;
};

/// The owner of an `imageLoader`.
class imageLoaderCallback {
public:
    virtual ~imageLoaderCallback() = default;
    virtual void imageLoaded(const stage::DisplayObjectPtr& picture, const std::string& id,
                             const pictureClass& theClass) = 0;
    virtual void problemError(const std::string& message, const std::string& id) = 0;
};

/// The owner of an `updateManager`.
class updateCallBack {
public:
    virtual ~updateCallBack() = default;
    virtual void updateDone(const stage::DisplayObjectPtr& picture, const std::string& id,
                            const pictureClass& theClass) = 0;
    /// A file is in the cache or, with `b_internal`, known to be in the package.
    virtual void downloadingDone(const std::string& address, const std::string& id, bool b_internal) = 0;
    virtual void problemError(const std::string& message, const std::string& id) = 0;
};

/// A panel that waits for the pictures of an advert.
class crossSellCallback : public virtual platform::Watchable {
public:
    virtual ~crossSellCallback() = default;
    virtual void adAssetsLoaded() = 0;
    virtual void problemLoading() = 0;
};

}  // namespace app::crossCell::updater
