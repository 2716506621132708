#include "app/timelineclips/settingsmc_10.h"

#include "app/globalSettings.h"
#include "app/mainBase.h"

namespace app::timelineclips {

settingsmc_10::settingsmc_10()
{
    addFrameScript(1, [this] { arm(); });
}

void settingsmc_10::arm()
{
    if (const auto toggle = child("showDownloadable"))
        toggleListener = toggle->listen(stage::events::click, this, &settingsmc_10::selectDownloadable);
    if (const auto start = child("butStart"))
        startListener = start->listen(stage::events::click, this, &settingsmc_10::goNext);
    setButton();
}

void settingsmc_10::setButton() const
{
    if (const auto toggle = clip("showDownloadable"))
        toggle->gotoAndStop(globalSettings::g_VideoDownloadFeatureOn ? 2 : 1);
}

void settingsmc_10::selectDownloadable() const
{
    globalSettings::g_VideoDownloadFeatureOn = !globalSettings::g_VideoDownloadFeatureOn;
    setButton();
}

void settingsmc_10::goNext()
{
    toggleListener.cancel();
    startListener.cancel();
    if (auto* root = dynamic_cast<mainBase*>(parent()))
        root->developerStartPressed();
}

}  // namespace app::timelineclips
