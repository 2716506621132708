// The advert list. It chooses between the saved, stored, packaged and server copies, fetches the pictures for this
// screen size into the cache, and offers the cross-sell panel the adverts that are ready.
#pragma once

#include "app/crossCell/updater/adAssets.h"
#include "app/crossCell/updater/downloader.h"
#include "app/crossCell/updater/updateManager.h"
#include "platform/Signal.h"
#include "platform/Time.h"

#include <string>
#include <vector>

namespace platform {
class XmlElement;
}

namespace app::crossCell::updater {

class updatingCrossSells final : public downloaderCallback, public updateCallBack {
public:
    static inline std::string adXmlText;  // the last list whose pictures all came; part of the settings record
    static inline bool b_loaded = false;  // the local copy has been read

    /// Whether the text is a list in the format that this build reads.
    static bool hasKnownFormat(const std::string& text);

    updatingCrossSells();
    void destroy();

    void downloadXML();

    /// Gives up a list whose pictures are not all in, and reads the previous one. Unless `b_keep`,
    /// `problemDownloadingXML` is set until the pictures of that one are in.
    void runOutOftimetoLoadedXml(const std::string& message, bool b_keep = false);

    /// The adverts whose two pictures can be loaded, in the order of the list.
    [[nodiscard]] std::vector<adAssetsPtr> getAdsLoaded() const;

    /// The panel hears of the outcome; before this returns if the pictures are loaded already.
    void loadImagesForAd(const std::string& id, crossSellCallback* panel);
    void unloadAdImages(const std::string& id);
    [[nodiscard]] stage::DisplayObjectPtr getAssets(const std::string& pictureId) const;

    void imageDownloaded(const std::string& address, const std::string& id) override;
    void downloadingDone(const std::string& address, const std::string& id, bool b_internal) override;
    void updateDone(const stage::DisplayObjectPtr& picture, const std::string& id,
                    const pictureClass& theClass) override;
    void problemError(const std::string& message, const std::string& id) override;

    bool problemDownloadingXML = false;  // the menu waits while this is set
    /// The local copy has been read: `b_loaded` has just been set.
    platform::Signal<> listRead;
    /// The menu need wait no longer: `problemDownloadingXML` has just gone false.
    platform::Signal<> picturesIn;

private:
    void localCopyRead(const platform::Result<std::string>& text);
    void requestList();
    void readPreviousList();
    void readList(const platform::XmlElement& list);
    void setUpAdvert(const platform::XmlElement& ad, bool b_force);
    void countPicture();
    void listCompleted();
    void endMenuWait();
    bool releaseMenu();
    void pictureFailed();
    [[nodiscard]] adAssetsPtr findAdvert(const std::string& id) const;

    downloader thedownloader{*this};
    updateManager theupdateManager{*this};
    platform::Handle urlLoader;
    platform::Timer menuWaitLimit;
    platform::Watched<crossSellCallback> theCrossSellCallback;

    std::string s_previousXML = adXmlText;
    std::string currentXmlFile;
    double theversion = 0;
    std::vector<adAssetsPtr> adsLoaded;
    std::size_t itotalImagesToLoad = 0;
    std::size_t icurrentImageLoaded = 0;
    bool b_fullyLoaded = false;
    bool b_loadInToList = true;  // false during the background refresh, which leaves the adverts in use alone
    bool b_rereadAfterFailure = false;
    bool b_destroyed = false;
    [[nodiscard]] bool isDestroyed() const { return b_destroyed; }
    /// Every picture of the list in use is in, so there is nothing left to give up.
    [[nodiscard]] bool isFullyLoaded() const { return b_fullyLoaded; }
};

}  // namespace app::crossCell::updater
