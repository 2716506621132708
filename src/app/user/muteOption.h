// The sound toggle. Its setting is not saved: every launch begins with sound.
#pragma once

#include "app/user/optionToggle.h"

namespace app::user {

class backgroundMusicOption;

class muteOption final : public optionToggle {
public:
    /// `musicToggle` may be null.
    muteOption(stage::ClipPtr clip, backgroundMusicOption* musicToggle);

    void initme() override;

private:
    void writeSetting() override;
    void applyVolume() const;

    backgroundMusicOption* thebgMusicOption;
};

}  // namespace app::user
