// The one-off resets of a new build, the choice of the content language, and the bookkeeping of its pack.
#include "app/main.h"

#include "app/crossCell/updater/updatingCrossSells.h"
#include "app/globalSettings.h"
#include "app/packJournal.h"
#include "app/playTips/playtipsloader.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/System.h"

#include <array>

namespace app {

namespace {

using crossCell::updater::updatingCrossSells;
using playTips::playtipsloader;
using settings = globalSettings;

/// In `LanguageDownloaded`: the language has changed, and its pack is still to be fetched.
constexpr const char* PACK_PENDING = "ppp";

struct languageOffer {
    std::string_view deviceLanguage;
    std::string_view edition;
    const char* code;
};

constexpr auto OFFERS = std::to_array<languageOffer>({
    {"pt", "tazzleupdatefiles", "bpo"},
    {"de", "grommelupdatefiles", "de"},
    {"zh", "grommelupdatefiles", "zh"},
    {"zh", "ombrelupdatefiles", "zh"},
});

const char* contentLanguage(std::string_view tag)
{
    if (tag.starts_with("en"))
        return tag == "en" || tag == "en-US" ? "us" : "qe";
    for (const auto& offer : OFFERS) {
        if (tag.starts_with(offer.deviceLanguage) && settings::updateDownloadFolder == offer.edition)
            return offer.code;
    }
    return "us";
}

void forgetCachedTexts()
{
    playtipsloader::playTipsText.clear();
    updatingCrossSells::adXmlText.clear();
    settings::playTipsUpdated = 1;
    settings::adUpdated = 1;
    settings::launchNum = 0;
}

void askForTermsAgain()
{
    settings::AcceptLicence = 0;
    playtipsloader::playTipsText.clear();
    settings::b_showLienceAgreement = true;
}

}  // namespace

void main::applyVersionResets()
{
    if (settings::b_resetSettingsVersion == 1) {
        forgetCachedTexts();
        settings::b_firstTimeStarted = true;
        settings::videosVersion = 1;
        settings::b_resetSettingsVersion = 2;
        saveData();
    }
    if (settings::b_resetSettingsVersion == 3) {
        askForTermsAgain();
        settings::b_resetSettingsVersion = 4;
        saveData();
    }
    if (settings::b_resetSettingsVersionNewVariable == 1) {
        askForTermsAgain();
        settings::b_resetSettingsVersionNewVariable = 2;
        saveData();
    }
}

void main::getLanguage()
{
    const std::string previous =
        std::exchange(settings::Language, contentLanguage(platform::system().facts().languages.front()));
    if (settings::LanguageDownloaded.empty() && settings::Language != previous)
        settings::LanguageDownloaded = PACK_PENDING;

    b_languageChanged = !settings::LanguageDownloaded.empty() && settings::LanguageDownloaded != settings::Language;
    if (b_languageChanged) {
        settings::b_showUSLanguage = false;
        settings::b_forceLoadingFromInsideApp = false;
        forgetCachedTexts();
        settings::videosVersion = 1;
        // The old pack is recorded as gone before it goes, so that a kill in between cannot leave a record of a pack
        // whose files are missing; and so is a note of its install, which would record it again.
        saveData();
        packJournal::forget();
        platform::files().removeFolder("assets");
    } else if (settings::b_showUSLanguage) {
        settings::Language = "us";
    }
    b_SendLanguage = b_languageChanged || settings::b_firstTimeStarted;
}

void main::installLanguagePack()
{
    platform::destroyAndDrop(theplaytipsloader);
    platform::destroyAndDrop(theupdatingCrossSells);
    forgetCachedTexts();
    settings::b_firstTimeStarted = true;
    recreateAlertManager();
    settings::b_showUSLanguage = false;
    if (settings::Language == "us") {
        settings::LanguageDownloaded.clear();
    } else {
        settings::LanguageDownloaded = settings::Language;
        settings::videosVersionDownloaded = settings::videosVersion;
    }
    saveData();

    if (!settings::b_disableCrossSells)
        theupdatingCrossSells = platform::makeOwned<updatingCrossSells>();
    recreatePlayTipsLoader();
    b_languageChanged = false;
}

/// `LanguageDownloaded` keeps its value, so the next launch sees the change again and tries once more.
void main::fallBackWithoutLanguagePack()
{
    if (settings::LanguageDownloaded != settings::Language) {
        settings::Language = "us";
        saveData();
    }
}

void main::reloadForLanguage()
{
    clearMenuSelect(true);
    reloadfromsettings();
}

}  // namespace app
