#include "app/crossCell/updater/updatingCrossSells.h"

#include "app/dataFile.h"
#include "app/expects.h"
#include "app/globalSettings.h"
#include "app/mainBase.h"
#include "app/resizeForAndroid.h"
#include "app/restoredAtLaunch.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/Xml.h"
#include "stage/Loader.h"

#include <algorithm>
#include <utility>

namespace app::crossCell::updater {

namespace {

const restoredAtLaunch statics(updatingCrossSells::adXmlText, updatingCrossSells::b_loaded);

constexpr int FORMAT_VERSION = 2;
constexpr const char* FALL_BACK_ID = "100";
constexpr const char* LIST_ID = "101";
constexpr const char* SMALL = "_small";  // after an advert's id, these make the ids of its pictures
constexpr const char* LARGE = "_large";
constexpr const char* PACKAGED_MARK = "init_";

/// Downloads have no time-out of their own, and a stalled picture must not keep the child from the menu.
constexpr platform::Milliseconds LONGEST_MENU_WAIT{5000};

std::string advertId(const std::string& pictureId)
{
    for (const std::string_view ending : {SMALL, LARGE}) {
        if (pictureId.ends_with(ending))
            return pictureId.substr(0, pictureId.size() - ending.size());
    }
    return pictureId;
}

platform::XmlElement picturesForThisScreen(const platform::XmlElement& ad)
{
    for (const auto& entry : ad.children("imageSize")) {
        if ("android" + entry.attribute("size") == resizeForAndroid::b_AndroidLabel)
            return entry;
    }
    return {};
}

}  // namespace

bool updatingCrossSells::hasKnownFormat(const std::string& text)
{
    return dataFile::hasFormat(text, FORMAT_VERSION);
}

updatingCrossSells::updatingCrossSells()
{
    b_loaded = false;
    const auto file = stage::locate("assets/webupdates/" + globalSettings::AppID + ".xml", stage::Source::storageFirst);
    urlLoader = platform::readInBackground(file, std::bind_front(&updatingCrossSells::localCopyRead, this));
}

void updatingCrossSells::destroy()
{
    b_destroyed = true;
    releaseMenu();  // a list that is gone holds nothing up
    thedownloader.destroy();
    theupdateManager.destroy();
    urlLoader.cancel();
    menuWaitLimit.cancel();
}

void updatingCrossSells::localCopyRead(const platform::Result<std::string>& text)
{
    b_loaded = true;
    if (!text)
        platform::logError("advert list: " + text.error());
    else if (adXmlText.empty())
        currentXmlFile = *text;
    listRead.notify();
    downloadXML();
}

void updatingCrossSells::downloadXML()
{
    if (isDestroyed())
        return;
    releaseMenu();
    b_loadInToList = true;
    requestList();
}

void updatingCrossSells::requestList()
{
    const auto cross_sellfile = "apps/" + globalSettings::Language + "/webupdates/" + globalSettings::AppID + ".xml";
    thedownloader.download(globalSettings::theURL + cross_sellfile, LIST_ID, true, true,
                           platform::XmlElement::largestText);  // a larger list would not be read
}

void updatingCrossSells::imageDownloaded(const std::string& /*address*/, const std::string& /*id*/)
{
    const auto text = thedownloader.getFileContents().value_or("");
    const auto list = dataFile::root(text);
    if (!list) {
        platform::logDebug("advert list: the server's answer is not a list; the copy read at start stays");
        return;
    }
    // A list of another format is never taken, nor kept as the one to fall back on.
    const bool b_known = hasKnownFormat(text);
    if (b_known)
        currentXmlFile = text;
    theversion = globalSettings::adUpdated;
    if (b_known && dataFile::version(list) > theversion) {
        theversion = dataFile::version(list);
        readList(list);
    } else if (!s_previousXML.empty()) {
        currentXmlFile = s_previousXML;
        readList(dataFile::root(currentXmlFile));
    } else {
        problemError("previous xml version does not exist", FALL_BACK_ID);
    }
}

void updatingCrossSells::readPreviousList()
{
    thedownloader.destroy();
    if (!s_previousXML.empty())
        currentXmlFile = s_previousXML;
    if (const auto list = hasKnownFormat(currentXmlFile) ? dataFile::root(currentXmlFile) : platform::XmlElement()) {
        theversion = dataFile::version(list);
        readList(list);
    } else {
        endMenuWait();
    }
}

void updatingCrossSells::readList(const platform::XmlElement& list)
{
    const auto ads = list.children("ad");
    const bool b_force = globalSettings::adUpdated != theversion;
    itotalImagesToLoad = ads.size() * adAssets::PICTURE_COUNT;
    icurrentImageLoaded = 0;
    for (const auto& ad : ads)
        setUpAdvert(ad, b_force);
    if (ads.empty())
        listCompleted();
}

void updatingCrossSells::setUpAdvert(const platform::XmlElement& ad, bool b_force)
{
    const auto advert = adsLoaded.emplace_back(std::make_shared<adAssets>());
    advert->id = ad.attribute("id");
    advert->theURL = ad.child("link").text();
    advert->internalAsset = theversion <= 1 && platform::contains(advert->id, PACKAGED_MARK);

    const auto pictures = picturesForThisScreen(ad);
    for (const auto& [element, ending] : {std::pair("thumbImage", SMALL), std::pair("largeImage", LARGE)}) {
        const auto path = pictures.child(element).text();
        if (theversion > 1)
            theupdateManager.downloadImage(globalSettings::theURL + path, b_force, advert->id + ending);
        else if (advert->internalAsset)
            downloadingDone(path, advert->id + ending, true);
        else
            countPicture();  // there is nothing to wait for
    }
}

void updatingCrossSells::downloadingDone(const std::string& address, const std::string& id, bool b_internal)
{
    if (const auto advert = b_loadInToList ? findAdvert(advertId(id)) : nullptr) {
        auto& location = id.ends_with(SMALL) ? advert->imageSmallAdAssetLocation : advert->imageLargeAdAssetLocation;
        location = b_internal && address.empty() && platform::contains(id, PACKAGED_MARK) ? id : address;
        ++advert->downloadCount;
    }
    countPicture();
}

void updatingCrossSells::countPicture()
{
    if (++icurrentImageLoaded >= itotalImagesToLoad)
        listCompleted();
}

void updatingCrossSells::listCompleted()
{
    b_fullyLoaded = true;
    globalSettings::adUpdated = theversion;
    adXmlText = currentXmlFile;
    mainBase::saveData();
    endMenuWait();
}

/// The download that the menu cut off is made up for in the background, for the next start.
void updatingCrossSells::endMenuWait()
{
    if (releaseMenu()) {
        b_loadInToList = false;
        requestList();
    }
}

/// Whether the menu was held up until now.
bool updatingCrossSells::releaseMenu()
{
    const bool held = std::exchange(problemDownloadingXML, false);
    if (held)
        picturesIn.notify();
    return held;
}

void updatingCrossSells::problemError(const std::string& message, const std::string& id)
{
    platform::logDebug("advert list: " + message);
    // The list's own download failing leaves the copy read at start in use.
    if (const bool listRefused = id == LIST_ID; listRefused)
        return;
    const bool b_fallBack = id == FALL_BACK_ID;
    if (b_fallBack)
        readPreviousList();
    if (auto* panel = theCrossSellCallback.get())
        panel->problemLoading();
    if (!b_fallBack)
        pictureFailed();
}

/// The list is read again only once, since its pictures may well fail again.
void updatingCrossSells::pictureFailed()
{
    releaseMenu();
    if (const bool rereadAlready = std::exchange(b_rereadAfterFailure, true); rereadAlready)
        return;
    theupdateManager.stopLoading();
    b_fullyLoaded = false;
    runOutOftimetoLoadedXml("reload previous xml", true);
}

void updatingCrossSells::runOutOftimetoLoadedXml(const std::string& message, bool b_keep)
{
    if (isFullyLoaded() || isDestroyed())
        return;
    theupdateManager.destroy();
    b_loadInToList = true;
    if (b_keep)
        releaseMenu();
    else
        problemDownloadingXML = true;
    menuWaitLimit = platform::after(LONGEST_MENU_WAIT, [this] { releaseMenu(); });
    adsLoaded.clear();
    problemError(message, FALL_BACK_ID);
}

adAssetsPtr updatingCrossSells::findAdvert(const std::string& id) const
{
    const auto found =
        std::find_if(adsLoaded.begin(), adsLoaded.end(), [&id](const auto& advert) { return advert->id == id; });
    return found == adsLoaded.end() ? nullptr : *found;
}

std::vector<adAssetsPtr> updatingCrossSells::getAdsLoaded() const
{
    auto ready = adsLoaded;
    std::erase_if(ready, [](const auto& advert) { return advert->downloadCount != adAssets::PICTURE_COUNT; });
    return ready;
}

void updatingCrossSells::loadImagesForAd(const std::string& id, crossSellCallback* panel)
{
    theCrossSellCallback = panel;
    auto advert = findAdvert(id);  // an advert's own id may end like a picture's
    if (!advert)
        advert = findAdvert(advertId(id));
    if (isDestroyed() || !app::expects(advert != nullptr, "an advert of the list in use, not \"" + id + '"'))
        return;
    if (advert->imageLoadedCount >= adAssets::PICTURE_COUNT) {
        if (panel)
            panel->adAssetsLoaded();
        return;
    }
    theupdateManager.loadImage(advert->imageSmallAdAssetLocation, advert->id + SMALL, advert->internalAsset);
    // A failure reported at once has made the panel give this advert up, or has replaced the list.
    if (advert == findAdvert(advert->id) && advert->downloadCount > 0)
        theupdateManager.loadImage(advert->imageLargeAdAssetLocation, advert->id + LARGE, advert->internalAsset);
}

void updatingCrossSells::updateDone(const stage::DisplayObjectPtr& picture, const std::string& id,
                                    const pictureClass& theClass)
{
    const auto advert = findAdvert(advertId(id));
    if (const bool listReplaced = !advert; listReplaced)
        return;
    const bool b_small = id.ends_with(SMALL);
    if (picture)
        (b_small ? advert->imageSmallAdAsset : advert->imageLargeAdAsset) = picture;
    else
        (b_small ? advert->imageSmallAdClass : advert->imageLargeAdClass) = theClass;

    if (++advert->imageLoadedCount == adAssets::PICTURE_COUNT && theCrossSellCallback)
        std::exchange(theCrossSellCallback, nullptr)->adAssetsLoaded();
}

void updatingCrossSells::unloadAdImages(const std::string& id)
{
    theupdateManager.unloadAdImages(id + SMALL);
    theupdateManager.unloadAdImages(id + LARGE);
}

stage::DisplayObjectPtr updatingCrossSells::getAssets(const std::string& pictureId) const
{
    return theupdateManager.getAssets(pictureId);
}

}  // namespace app::crossCell::updater
