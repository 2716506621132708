#include "app/crossCell/updater/imageLoader.h"

#include "app/globalSettings.h"
#include "platform/Device.h"
#include "stage/Loader.h"

#include <utility>

namespace app::crossCell::updater {

namespace {

constexpr const char* PLACEHOLDER = "assets/dummy.png";

}  // namespace

template <typename Content>
void imageLoader::loaded(const platform::Result<Content>& result)
{
    if (!result) {
        bcallBack.problemError("downloader:ioErrorHandler: " + result.error(), theId);
        return;
    }
    content = *result;
    bcallBack.imageLoaded(*result, theId, {});
}

void imageLoader::loadImage(const std::string& url, const std::string& id, bool internalAsset, bool b_isSwf)
{
    auto& files = platform::files();
    theId = id;
    theURL = url;
    auto file = checkFileExistForInitAd(url);
    if (!file && internalAsset) {
        bcallBack.problemError("downloader:ioErrorHandler: null", theId);
        return;
    }
    theStorageURL = file ? files.url(*file) : url;
    if (!file)
        file = files.fromUrl(url);

    const auto done = [this](const auto& result) { loaded(result); };
    if (!file || !files.exists(*file))
        loader = stage::loadPicture(platform::packageFile(PLACEHOLDER), done);
    else if (b_isSwf)
        loader = stage::loadMovie(*file, done);
    else
        loader = stage::loadPicture(*file, done);
}

std::optional<platform::File> imageLoader::checkFileExistForInitAd(const std::string& path)
{
    const auto source = globalSettings::Language == "us" ? stage::Source::package : stage::Source::storageFirst;
    const auto file = stage::locate(path, source);
    return platform::files().exists(file) ? std::optional(file) : std::nullopt;
}

void imageLoader::destroy()
{
    stopLoading();
    stage::unload(std::exchange(content, nullptr));
}

}  // namespace app::crossCell::updater
