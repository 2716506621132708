#include "app/user/backgroundMusicOption.h"

#include "app/globalSettings.h"

namespace app::user {

backgroundMusicOption::backgroundMusicOption(stage::ClipPtr clip)
    : optionToggle(std::move(clip), forcedRestart::atPress)
{
    callFromMuteButton();
}

void backgroundMusicOption::initme()
{
    if (globalSettings::b_MuteAudio)
        thismc->gotoAndStop("disable");
    else
        showState(globalSettings::BG_Ground_Music_ON);
}

void backgroundMusicOption::callFromMuteButton()
{
    initme();
    enableEvent(!globalSettings::b_MuteAudio);
}

bool backgroundMusicOption::isAvailable() const
{
    return !globalSettings::b_MuteAudio;
}

void backgroundMusicOption::writeSetting()
{
    globalSettings::BG_Ground_Music_ON = isON;
}

}  // namespace app::user
