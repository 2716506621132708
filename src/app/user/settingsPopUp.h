// The settings pop-up: a gear button, four toggles and the child's name. Its clip is played through the menu
// controller, whose label calls tell when it has come to rest; while it moves, nothing in it takes a tap.
#pragma once

#include "platform/Owned.h"
#include "stage/MovieClip.h"

namespace app {
class gbutton;
}

namespace app::user {

class backgroundMusicOption;
class homeOption;
class muteOption;
class settingsMenus;
class usLanguageOption;
class userDetails;

class settingsPopUp {
public:
    /// Where the clouds were last stopped, so that they do not jump when the menu is reloaded under the pop-up.
    static inline int cloudframe = 1;

    settingsPopUp(stage::ClipPtr popupClip, settingsMenus& controller);

    void buttonCallBack(gbutton& button, stage::Event* event = nullptr);
    void openCloseSettings();
    void openwithoutanimation();
    void settingsOpened();
    void settingsClosed();
    void enableSettingsButton(bool on = true);
    /// Arms or disarms the toggles and the name box.
    void addEvents(bool on);
    void destroy();

    const stage::ClipPtr thismc;
    bool b_OpeningClosing = false;  // open, or on its way there

private:
    void stopClouds() const;
    void stretchPanel();

    settingsMenus& theCallBack;
    platform::Owned<gbutton> thesettingsButton;
    platform::Owned<usLanguageOption> theusLanguageOption;
    // Each of these is null when the movie has no clip for it.
    platform::Owned<backgroundMusicOption> backroundMusic;
    platform::Owned<muteOption> theMuteButton;
    platform::Owned<homeOption> theHomeButton;
    platform::Owned<userDetails> theuserDetails;
    double yval = -1;  // of the panel after its last stretch
};

}  // namespace app::user
