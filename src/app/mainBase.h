// What the packages know of the root controller: its published objects, its static services, and the calls that they
// make on the instance. A feature that is switched off leaves its object empty, so test one before using it.
#pragma once

#include "app/swrve/eventNames.h"
#include "platform/Owned.h"
#include "platform/Watched.h"
#include "stage/MovieClip.h"

#include <string>
#include <string_view>

namespace app {

class saveRetrieveDetails;
class showversionInfoFromScroller;
class titleTimeout;

namespace bkgrndmusic {
class backgroundMusic;
}
namespace crossCell {
class alertManager;
}
namespace crossCell::updater {
class updatingCrossSells;
}
namespace crossCell::updater::preload {
class displayPreloadImage;
}
namespace playTips {
class playtipsloader;
}
namespace swrve {
class Swrve;
}

class mainBase : public stage::MovieClip, public virtual platform::Watchable {
public:
    static inline platform::Owned<crossCell::updater::preload::displayPreloadImage> thedisplayPreloadImage;
    static inline platform::Owned<bkgrndmusic::backgroundMusic> bkgrndMusic;
    static inline stage::ClipPtr sndEffects;
    static inline platform::Owned<saveRetrieveDetails> thesaveRetrieveDetails;
    static inline platform::Owned<crossCell::alertManager> myAlert;
    static inline platform::Owned<showversionInfoFromScroller> theshowversionInfo;
    static inline platform::Owned<crossCell::updater::updatingCrossSells> theupdatingCrossSells;
    static inline platform::Owned<playTips::playtipsloader> theplaytipsloader;
    static inline platform::Owned<titleTimeout> theidleTimeouts;
    static inline platform::Owned<swrve::Swrve> swrveTracker;

    static inline bool b_isIPAD = false;
    static inline bool b_lowSpecDevice = false;
    static inline bool isLandscape = false;
    static inline bool IsButtonPressed = false;    // a hot spot is being held
    static inline bool b_languageChanged = false;  // and the new language's pack is not installed yet
    static inline bool b_bkMusicPlaying = false;
    static inline std::string appmode;  // the analytics location of the current mode

    /// Write and read the settings record. A save returns whether the record reached the disk.
    static bool saveData();
    static void loadData();

    /// Queue an analytics event, if there is a client.
    static void track(std::string_view name, const swrve::Payload& payload = {});
    static void trackNavigation(const std::string& from, const std::string& to);

    /// Plays that label of the effects clip.
    static void playSfx(std::string_view label);

    /// Restarts the menu's idle timer; once it has expired, only when forced.
    static void startTimeoutFromMenus(bool force = false);
    static void stopTimeoutFromMenus();

    /// Lays or lifts the curtain.
    static void showScreenShot(bool show = true);

    /// Lowers the stage's quality only on a slow device, or when forced.
    static void setQuality(bool high = true, bool force = false);

    static void playBKMusic(bool on = true, int index = 0);
    static void fadeOutMusic();
    static void setAudioForBkGround();

    /// 0, 1 or 2, with 1 twice as likely as each of the others.
    static int generateRandomNumber();

    // Hooks for an on-screen debug text and for the device's sleep; this build has neither.
    static void showdebuggerTxt(std::string_view /*text*/) {}
    static void keepAway() {}
    static void gotoSleep() {}

    /// The tap sparkle over the scenes; null where the root movie has none.
    [[nodiscard]] stage::ClipPtr theSparkleAnimation() const { return clip("theSparkleAnimation"); }

    /// The logo is skipped, because the player app has launched this one.
    virtual void calledForWobbetPlayer() = 0;
    /// The developer has set the switches of the developer screen and asks for the app.
    virtual void developerStartPressed() = 0;
    /// The first scene of a mode is on screen.
    virtual void swfManagerloaded() = 0;
    /// Leaves the mode.
    virtual void resetAndClearToMenu() = 0;
    virtual void idleTimeoutCalled() = 0;
    /// Builds the menu anew, after the US-English option has changed.
    virtual void reloadForLanguage() = 0;
};

}  // namespace app
