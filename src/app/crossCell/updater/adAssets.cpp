#include "app/crossCell/updater/adAssets.h"

#include "stage/MovieClip.h"

namespace app::crossCell::updater {

namespace {

void place(stage::DisplayObjectPtr& picture, const pictureClass& theClass, const stage::ClipPtr& holder)
{
    if (theClass)
        picture = theClass();
    if (picture && holder)
        holder->addChild(picture);
}

}  // namespace

bool adAssets::adSmallImage(const stage::ClipPtr& holder)
{
    theParentSmallImage = holder;
    place(imageSmallAdAsset, imageSmallAdClass, holder);
    return true;
}

bool adAssets::adLargeImage(const stage::ClipPtr& holder)
{
    theParentLargeImage = holder;
    place(imageLargeAdAsset, imageLargeAdClass, holder);
    return true;
}

void adAssets::unloadChildren()
{
    destroy();
    imageLoadedCount = 0;
}

void adAssets::destroy()
{
    if (isImagesLoaded()) {
        theParentSmallImage->removeChild(imageSmallAdAsset);
        theParentLargeImage->removeChild(imageLargeAdAsset);
    }
    imageSmallAdAsset = imageLargeAdAsset = nullptr;
    theParentSmallImage = theParentLargeImage = nullptr;
}

}  // namespace app::crossCell::updater
