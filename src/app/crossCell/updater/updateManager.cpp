#include "app/crossCell/updater/updateManager.h"

#include "app/crossCell/updater/downloader.h"
#include "app/crossCell/updater/imageLoader.h"

#include <algorithm>

namespace app::crossCell::updater {

void updateManager::downloadImage(const std::string& url, bool b_force, const std::string& id)
{
    waiting.push_back({url, id, b_force});
    startWaiting();
}

/// Every picture would otherwise be fetched at once, each held whole in memory until it is saved.
void updateManager::startWaiting()
{
    while (running < MOST_AT_ONCE && !waiting.empty()) {
        const download next = std::move(waiting.front());
        waiting.pop_front();
        // Once the set has used its ceiling, a picture may bring nothing, and so fails unless it is cached.
        const std::uint64_t share = std::min(LARGEST_PICTURE, LARGEST_SET - setBytes);
        ++running;
        setBytes += share;
        lstdownloaders.push_back({platform::makeOwned<downloader>(*this), share});
        lstdownloaders.back().loader->download(next.url, next.id, true, next.b_force, share);
    }
}

void updateManager::settle(const std::string& id)
{
    const auto entry = std::find_if(lstdownloaders.begin(), lstdownloaders.end(), [&id](const transfer& candidate) {
        return candidate.b_running && candidate.loader->currentId() == id;
    });
    if (entry == lstdownloaders.end())
        return;
    entry->b_running = false;
    --running;
    setBytes -= entry->share - std::min(entry->share, entry->loader->bytesSaved());
    if (running == 0 && waiting.empty())
        setBytes = 0;  // the set is complete, and the next may take as much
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
    for (const auto& entry : lstdownloaders)
        entry.loader->destroy();
    lstdownloaders.clear();
    waiting.clear();
    running = 0;
    setBytes = 0;
    if (b_clearImages)
        clearLoadedImages();
}

void updateManager::imageDownloaded(const std::string& address, const std::string& id)
{
    settle(id);
    theupdateCallback.downloadingDone(address, id, false);
    startWaiting();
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
    settle(id);
    theupdateCallback.problemError(message, id);
    startWaiting();
}

}  // namespace app::crossCell::updater
