#include "app/playTips/playtipsloader.h"

#include "app/dataFile.h"
#include "app/globalSettings.h"
#include "app/mainBase.h"
#include "app/restoredAtLaunch.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/Xml.h"
#include "stage/Loader.h"

namespace app::playTips {

namespace {

using settings = globalSettings;

const restoredAtLaunch statics(playtipsloader::playTipsText, playtipsloader::b_loaded,
                               playtipsloader::b_resetStartupVariable);

constexpr const char* LOCAL_FILE = "assets/webupdates/info_google.xml";
constexpr const char* DOWNLOAD_ID = "100";
constexpr const char* TERMS_TAB = "3";
constexpr int US_FORMAT_VERSION = 3;
constexpr int OTHER_FORMAT_VERSION = 2;

/// Stands in for a packaged copy that cannot be read: it tells the parents so, and lets the start-up go on until a
/// download mends things. Having no format version, it never comes back from the settings record.
std::string standInInformation()
{
    const std::string trouble = "The parents' pages cannot be read. Please go online, or install the app again.";
    const std::string page = "<name>Sorry</name><content>" + trouble + "</content>";
    return R"(<information><closeButton>Close</closeButton><tab id="1">)" + page + R"(</tab><tab id="2">)" + page
           + R"(</tab><tab id="3">)" + page
           + "<licenceAcceptButton>Continue</licenceAcceptButton><licenceDeclineButton>Help</licenceDeclineButton>"
           + "<licenceDeclineAlertMessage>" + trouble + "</licenceDeclineAlertMessage>"
           + "<licenceDeclineAlertOK>OK</licenceDeclineAlertOK></tab></information>";
}

/// Otherwise the saved copy stays in use, whatever the local one holds.
bool needsLocalCopy()
{
    return playtipsloader::playTipsText.empty() || settings::b_clearPlayTips;
}

}  // namespace

bool playtipsloader::hasKnownFormat(const std::string& text)
{
    return dataFile::hasFormat(text, settings::Language == "us" ? US_FORMAT_VERSION : OTHER_FORMAT_VERSION);
}

playtipsloader::playtipsloader(bool b_packInstalled)
{
    if (b_packInstalled && platform::toInt(settings::playTipsUpdated) == 1) {
        playTipsText.clear();
        settings::launchNum = 0;
        mainBase::saveData();
    }
    b_loaded = false;
    s_previousXML = playTipsText;
    readLocalCopy(
        stage::locate(LOCAL_FILE, settings::Language == "us" ? stage::Source::package : stage::Source::storageFirst));
}

void playtipsloader::destroy()
{
    b_destroyed = true;
    thedownloader.destroy();
    theupdateManager.destroy();
    urlLoader.cancel();
}

void playtipsloader::readLocalCopy(const platform::File& file)
{
    infofilename = file;
    urlLoader = platform::readInBackground(infofilename, [this](const platform::Result<std::string>& text) {
        if (text && (!needsLocalCopy() || dataFile::root(*text)))
            takeLocalCopy(*text);
        else if (infofilename.folder == platform::Folder::package)
            takeStandIn();
        else
            startOverFromPackage();
    });
}

void playtipsloader::takeStandIn()
{
    platform::logError(infofilename.path + ": the packaged information file is missing or ill-formed");
    // Going on from the stand-in's page is not accepting the terms: the real ones must count as newer when they come.
    if (needsLocalCopy() && settings::AcceptLicence == 0)
        settings::licenceVersion = 0;
    takeLocalCopy(standInInformation());
}

void playtipsloader::takeLocalCopy(const std::string& text)
{
    b_loaded = true;
    if (needsLocalCopy()) {
        playTipsText = text;
        settings::b_clearPlayTips = false;
        mainBase::saveData();
    }
    s_previousXML = playTipsText;
    localCopyRead.notify();
    downloadXML();
}

void playtipsloader::startOverFromPackage()
{
    playTipsText.clear();
    s_previousXML.clear();
    settings::launchNum = 0;
    mainBase::saveData();
    readLocalCopy(platform::packageFile(LOCAL_FILE));
}

void playtipsloader::downloadXML()
{
    if (b_destroyed)
        return;
    const auto folder = settings::theURL + settings::updateDownloadFolder + '/' + settings::Language;
    // A larger file would not be read.
    thedownloader.download(folder + "/webupdates/info_google.xml", DOWNLOAD_ID, true, true,
                           platform::XmlElement::largestText);
}

void playtipsloader::imageDownloaded(const std::string& /*address*/, const std::string& /*id*/)
{
    playTipsText = thedownloader.getFileContents().value_or("");
    const double version = dataFile::version(dataFile::root(playTipsText));
    if (hasKnownFormat(playTipsText) && settings::playTipsUpdated < version) {
        readXMLData(version);
    } else if (!s_previousXML.empty()) {
        playTipsText = s_previousXML;
        readXMLData(settings::playTipsUpdated);
    } else {
        runOutOftimetoLoadedXml("previous xml version does not exist");
    }
}

/// Makes the text in use the last good one. It has no pictures of its own to wait for.
void playtipsloader::readXMLData(double version)
{
    updatingVersion = version;
    downloadingDone("", "", false);
}

void playtipsloader::downloadingDone(const std::string& /*address*/, const std::string& /*id*/, bool /*b_internal*/)
{
    if (settings::b_showVersionInfo && settings::playTipsUpdated < updatingVersion) {
        settings::b_firstTimeStarted = true;
        b_resetStartupVariable = true;
    }
    settings::playTipsUpdated = updatingVersion;
    s_previousXML = playTipsText;
    mainBase::saveData();
}

void playtipsloader::runOutOftimetoLoadedXml(const std::string& message)
{
    problemError(message, DOWNLOAD_ID);
}

void playtipsloader::problemError(const std::string& message, const std::string& id)
{
    if (id != DOWNLOAD_ID || b_destroyed)
        return;
    platform::logDebug("information file: " + message);
    thedownloader.destroy();
    if (!s_previousXML.empty())
        playTipsText = s_previousXML;
    if (playTipsText.empty())
        return;

    const auto root = dataFile::root(playTipsText);
    if (!root)
        startOverFromPackage();
    else if (settings::playTipsUpdated >= dataFile::version(root))
        readXMLData(dataFile::version(root));
}

void playtipsloader::prepareContent()
{
    updateDone(nullptr, "nothing", {});
    applyLicenceRule();
}

/// Writes the page file of an id such as "tab2". A page has content only where pictures were fetched for it, and this
/// edition fetches none: its tabs show the pages that the information file itself holds.
void playtipsloader::updateDone(const stage::DisplayObjectPtr& /*picture*/, const std::string& id,
                                const crossCell::updater::pictureClass& /*theClass*/)
{
    const int number = platform::toInt(platform::toNumber(platform::split(id, "tab").back()));
    const auto page = crossCell::updater::downloader::CACHE_FOLDER + ("file" + std::to_string(number) + ".html");
    if (platform::files().write(page, ""))
        platform::files().excludeFromBackup(page);
    else
        platform::logError("cannot write " + page);
    htmlURLLinks[id] = platform::files().url(platform::storageFile(page));
}

void playtipsloader::applyLicenceRule() const
{
    const auto root = dataFile::root(s_previousXML);
    if (root.children().empty())
        return;  // a text that says nothing does not say that there are no terms

    const auto terms = root.child("tab", "id", TERMS_TAB);
    const double version = dataFile::version(terms.child("version").text());
    if (terms.child("name").text().empty() || terms.child("content").text().empty()) {
        settings::AcceptLicence = 1;
    } else if (version > settings::licenceVersion) {
        settings::licenceVersion = version;
        settings::AcceptLicence = 0;
    }
}

std::string playtipsloader::getAssets(const std::string& id) const
{
    return htmlURLLinks.contains(id) ? htmlURLLinks.at(id) : "";
}

}  // namespace app::playTips
