// The developer's start screen: a switch for the content-pack check, which is not saved, and a start button.
#pragma once

#include "stage/MovieClip.h"

namespace app::timelineclips {

class settingsmc_10 final : public stage::MovieClip {
public:
    settingsmc_10();

private:
    void arm();
    void setButton() const;
    void selectDownloadable() const;
    void goNext();

    platform::Handle toggleListener;
    platform::Handle startListener;
};

}  // namespace app::timelineclips
