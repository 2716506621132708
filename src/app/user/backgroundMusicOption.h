// The background-music toggle. It is out of use while all sound is off.
#pragma once

#include "app/user/optionToggle.h"

namespace app::user {

class backgroundMusicOption final : public optionToggle {
public:
    explicit backgroundMusicOption(stage::ClipPtr clip);

    void initme() override;
    void callFromMuteButton();

private:
    [[nodiscard]] bool isAvailable() const override;
    void writeSetting() override;
};

}  // namespace app::user
