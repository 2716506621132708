// The root controller: the class of the root movie, whose frames are the app's states. It owns everything that lives
// long. Each of its concerns has a source file of its own.
#pragma once

#include "app/mainBase.h"
#include "platform/Handle.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
struct KeyPress;
}

namespace app {

class checkUpdate;
class playLogo;

namespace appcode {
class sceneManager;
}
namespace appcode::wobbetSensor {
class wobbetAudioSensor;
}
namespace appcodePackage {
class exitAnimationForAndroid;
class homeButton;
}  // namespace appcodePackage
namespace catalogue {
struct languageGroup;
struct modePosition;
}  // namespace catalogue
namespace user {
class settingsMenus;
}
namespace vantor {
class doVantorDialog;
}

class main final : public mainBase {
public:
    void calledForWobbetPlayer() override;
    void developerStartPressed() override;
    void swfManagerloaded() override;
    void resetAndClearToMenu() override;
    void idleTimeoutCalled() override;
    void reloadForLanguage() override;

    /// One state of the start-up. The list of them, in their order, is in startUpSteps.h.
    struct startUpStep;
    static const startUpStep startUpSteps[];
    /// The place in that list of the step of that name; a name that none has does not compile.
    static consteval std::size_t stepNamed(std::string_view name);
    static constexpr int offTimeline = 0;

    /// Takes the mode down and starts over at frame 1.
    void resetAndClear();

    /// Makes the audio sensor anew, if there is one.
    void fixForWobbetAudioSensor();

    /// Of the last mode that was entered; null before the first.
    [[nodiscard]] const appcode::sceneManager* currentSceneManager() const { return thesceneManager.get(); }

    // The songs mode, one of each for either group: it loads the entry that its scene manager has moved to, and on an
    // intro entry registers the set of idle clips that belongs there. Both arguments are ignored.
    void addIdleMain(std::string_view direction = {}, bool flag = false);
    void addIdleMainqe(std::string_view direction = {}, bool flag = false);
    // The sets of idle clips: 1 greets a child who has only just arrived, 2 does not.
    void addIdle1us();
    void addIdle2us();
    void addIdle1qe();
    void addIdle2qe();

private:
    /// `launchNum` counts up to this, and goes one further when that launch reaches the menu.
    static constexpr int countedLaunches = 3;

    // Construction: main.cpp
    void onCreated() override;
    void addFrameScripts();
    void listenToActivation();
    void listenToKeysAndLaunches();
    static void startTrackingUsage();

    // From frame 1 to the menu: mainStartUp.cpp
    void startStepAfter(std::size_t finished);
    [[nodiscard]] bool inStepThatRestartsOnResume() const;
    void setUpStage();
    void armStartHook();
    void gotoSkipSettings();
    void showDeveloperScreen();
    void startApp();
    void showLogo();
    void VideoEnded();
    void showUpdateCheck();
    void update();
    void downloadfinished(stage::Event& event);
    void skipCheck(stage::Event& event);
    void dropCheck();
    void nativeAlertCancel();
    void recreateAlertManager();
    void recreatePlayTipsLoader();
    void reloadfromsettings();
    void awaitMenuContent();
    void menuContentArrived();
    void checkUpdatesLoaded();
    void preloadMenu();
    void imagesLoaded();
    void awaitAdvertPictures();
    void gotoMain();
    static void resetDesignSpace();
    void refreshStageSize();
    void fixOrientationForAndroid();

    // The version-reset steps and the language choice: mainLanguage.cpp
    void applyVersionResets();
    void getLanguage();
    void installLanguagePack();
    void fallBackWithoutLanguagePack();

    // The partner flag request: mainPartnerFlag.cpp
    void readTextFile();
    void txtLoaded(const std::string& text);
    void txtLoaderError(const std::string& reason);
    void loadJsonData(const std::string& jsonFilePath);

    // The menu: mainMenu.cpp
    void showMenu();
    void menuSettingsLoaded();
    void renderSettings();
    void clearMenuSelect(bool noRefresh = false);
    void doVantor(const stage::ClipPtr& menuMovie);
    void endVantor();

    // Into a mode and back: mainHandOver.cpp
    void gotoGame(const std::string& mode);
    void gotoTheGameAfterLoadedHomeButton();
    void exitAnimationForAndroidloaded();
    void checkButtonsonRender();
    void dropPlayControls();
    void destroy();

    // The mode positions: mainModes.cpp
    void fitSceneClips();
    void startMode(const catalogue::modePosition& position);
    void addIdleOnArrival(void (main::*firstSet)(), void (main::*secondSet)());
    void addIdle(const std::vector<std::string>& clips);

    // Suspend, resume, keys and launches: mainLifecycle.cpp
    void onDeactivate();
    void onActivate();
    void pauseControllers(bool paused);
    void checkKeyDown(platform::KeyPress& press);
    void reboot();
    static void onLaunch(const std::vector<std::string>& arguments);

    platform::Owned<playLogo> theplayVideo;
    std::shared_ptr<checkUpdate> chkUpdate;
    platform::Owned<user::settingsMenus> theSettingsMenus;
    platform::Owned<vantor::doVantorDialog> vantorDialog;
    platform::Owned<appcodePackage::homeButton> theHomeButton;
    platform::Owned<appcodePackage::exitAnimationForAndroid> theBabyexitAnimationForAndroid;
    platform::Owned<appcode::sceneManager> thesceneManager;  // stays after its mode has ended, and then does nothing
    platform::Owned<appcode::wobbetSensor::wobbetAudioSensor> thewobbetAudioSensor;  // this edition makes none

    std::string theMode;
    bool updateSuccess = false;  // the content-pack check has changed `videosVersion`
    double thedownversion = 1;   // `videosVersion` before the check
    bool b_SendLanguage = false;
    bool bLoadingJson = false;      // the partner flag has been asked for
    double deviceScreenWidth = -1;  // pixels, in the layout's orientation; -1 until recorded
    double deviceScreenHeight = -1;

    std::vector<platform::Handle> applicationListeners;
    platform::Handle startHook;
    platform::Handle partnerRequest;
    platform::Handle logoEnd;
    platform::Handle checkFinished;
    platform::Handle skipButton;
    std::vector<platform::Handle> menuSources;  // the announcements of what the menu needs
    platform::Handle menuWait;                  // the look, on the frame after an announcement
    platform::Handle advertSource;
    platform::Handle advertWait;
    // An interface movie tells its controller what to do by the labels that its playhead passes. They are read once a
    // frame, at one point of the frame when every playhead has moved, so that a call that jumps the movie has its new
    // label read on the next frame and not from inside the call. That reading is per-frame work by nature; these keep
    // it up while the menu, or the play controls, are on the stage.
    platform::Handle menuLabelPollEveryFrame;
    platform::Handle playControlLabelPollEveryFrame;
};

}  // namespace app
