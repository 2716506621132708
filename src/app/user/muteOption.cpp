#include "app/user/muteOption.h"

#include "app/globalSettings.h"
#include "app/user/backgroundMusicOption.h"
#include "platform/Audio.h"
#include "platform/Device.h"

namespace app::user {

muteOption::muteOption(stage::ClipPtr clip, backgroundMusicOption* musicToggle)
    : optionToggle(std::move(clip), forcedRestart::atPress)
    , thebgMusicOption(musicToggle)
{
    initme();
    enableEvent(true);
}

void muteOption::initme()
{
    showState(!globalSettings::b_MuteAudio);
    applyVolume();
}

void muteOption::writeSetting()
{
    globalSettings::b_MuteAudio = !isON;
    applyVolume();
    if (thebgMusicOption != nullptr)
        thebgMusicOption->callFromMuteButton();
}

void muteOption::applyVolume() const
{
    platform::audio().setGlobalVolume(isON ? 1 : 0);
}

}  // namespace app::user
