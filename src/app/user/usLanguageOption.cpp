#include "app/user/usLanguageOption.h"

#include "app/crossCell/updater/updatingCrossSells.h"
#include "app/globalSettings.h"
#include "app/mainBase.h"
#include "app/playTips/playtipsloader.h"
#include "app/user/settingsMenus.h"

namespace app::user {

usLanguageOption::usLanguageOption(stage::ClipPtr clip, settingsMenus& controller)
    : optionToggle(std::move(clip), forcedRestart::atTap)
    , theCallBack(controller)
{
    initme();
    enableEvent(true);
}

void usLanguageOption::initme()
{
    showState(globalSettings::b_showUSLanguage);
    thismc->setVisible(!globalSettings::LanguageDownloaded.empty() && !mainBase::b_languageChanged);
}

void usLanguageOption::writeSetting()
{
    using settings = globalSettings;
    settings::b_showUSLanguage = isON;
    if (!isON) {
        settings::Language = settings::LanguageDownloaded;
        settings::videosVersion = settings::videosVersionDownloaded;
        settings::b_forceLoadingFromInsideApp = false;
    } else if (settings::LanguageDownloaded != "us" && !settings::LanguageDownloaded.empty()) {
        settings::Language = "us";
        settings::videosVersion = 1;
        settings::b_forceLoadingFromInsideApp = true;
    }
    // The cached texts are those of the other language.
    playTips::playtipsloader::playTipsText.clear();
    crossCell::updater::updatingCrossSells::adXmlText.clear();
    settings::playTipsUpdated = 1;
    settings::adUpdated = 1;
    settings::launchNum = 0;
}

void usLanguageOption::settingSaved()
{
    theCallBack.reloadForLanguage();
}

}  // namespace app::user
