#include "app/crossCell/updater/updateManager.h"

#include "app/crossCell/updater/downloader.h"
#include "app/crossCell/updater/imageLoader.h"

#include <algorithm>

namespace app::crossCell::updater {

void updateManager::downloadImage(const std::string& url, bool b_force, const std::string& id)
{
    lstdownloaders.push_back(platform::makeOwned<downloader>(*this));
    lstdownloaders.back()->download(url, id, true, b_force);
}

void updateManager::loadImage(const std::string& path, const std::string& id, bool internalAsset, bool b_isSwf)
{
    lstimageLoaders.push_back({id, platform::makeOwned<imageLoader>(*this), nullptr});
    lstimageLoaders.back().loader->loadImage(path, id, internalAsset, b_isSwf);
}

int updateManager::getIndexInList(const std::string& id) const
{
    const auto entry = std::find_if(lstimageLoaders.begin(), lstimageLoaders.end(),
                                    [&id](const imageEntry& candidate) { return candidate.id == id; });
    return entry == lstimageLoaders.end() ? -1 : static_cast<int>(entry - lstimageLoaders.begin());
}

stage::DisplayObjectPtr updateManager::getAssets(const std::string& id) const
{
    const int index = getIndexInList(id);
    return index < 0 ? nullptr : lstimageLoaders[index].picture;
}

std::string updateManager::getImageURL(const std::string& id) const
{
    const int index = getIndexInList(id);
    return index < 0 ? "" : lstimageLoaders[index].loader->theStorageURL;
}

void updateManager::unloadAdImages(const std::string& id)
{
    if (const int index = getIndexInList(id); index >= 0) {
        lstimageLoaders[index].loader->destroy();
        lstimageLoaders.erase(lstimageLoaders.begin() + index);
    }
}

void updateManager::clearLoadedImages()
{
    for (const auto& entry : lstimageLoaders)
        entry.loader->destroy();
    lstimageLoaders.clear();
}

void updateManager::stopLoading()
{
    destroy(false);
    for (const auto& entry : lstimageLoaders)
        entry.loader->stopLoading();
}

void updateManager::destroy(bool b_clearImages)
{
    for (const auto& download : lstdownloaders)
        download->destroy();
    lstdownloaders.clear();
    if (b_clearImages)
        clearLoadedImages();
}

void updateManager::imageDownloaded(const std::string& address, const std::string& id)
{
    theupdateCallback.downloadingDone(address, id, false);
}

void updateManager::imageLoaded(const stage::DisplayObjectPtr& picture, const std::string& id,
                                const pictureClass& theClass)
{
    if (const int index = getIndexInList(id); index >= 0)
        lstimageLoaders[index].picture = picture;
    theupdateCallback.updateDone(picture, id, theClass);
}

void updateManager::problemError(const std::string& message, const std::string& id)
{
    theupdateCallback.problemError(message, id);
}

}  // namespace app::crossCell::updater
