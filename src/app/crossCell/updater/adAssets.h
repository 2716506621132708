// One advert: its link, where its two pictures lie, and the pictures once they are loaded and placed.
#pragma once

#include "app/crossCell/updater/callbacks.h"
#include "stage/Container.h"

#include <memory>
#include <string>

namespace app::crossCell::updater {

class adAssets {
public:
    static constexpr int PICTURE_COUNT = 2;

    /// Each puts its picture into the holder, and gives true.
    bool adSmallImage(const stage::ClipPtr& holder);
    bool adLargeImage(const stage::ClipPtr& holder);

    /// Whether both pictures have been placed.
    [[nodiscard]] bool isImagesLoaded() const { return theParentSmallImage && theParentLargeImage; }

    /// Like `destroy`, and the pictures will be loaded again when they are next asked for.
    void unloadChildren();
    void destroy();

    std::string id;
    std::string theURL;
    bool internalAsset = false;  // its pictures are packaged

    int downloadCount = 0;  // locations known
    std::string imageSmallAdAssetLocation;
    std::string imageLargeAdAssetLocation;

    int imageLoadedCount = 0;
    stage::DisplayObjectPtr imageSmallAdAsset;
    stage::DisplayObjectPtr imageLargeAdAsset;
    pictureClass imageSmallAdClass;
    pictureClass imageLargeAdClass;

    stage::ClipPtr theParentSmallImage;
    stage::ClipPtr theParentLargeImage;
};

/// Shared, because a panel goes on showing its advert when the list is read anew.
using adAssetsPtr = std::shared_ptr<adAssets>;

}  // namespace app::crossCell::updater
