// The controller of the menu movie, for one visit of the menu: it puts the movie on screen, builds the parental gate
// and the menu screen on it, and answers the label calls of the settings pop-up.
#pragma once

#include "app/appcodePackage/swfLoader/timelinemc.h"
#include "platform/Owned.h"

#include <functional>
#include <string>

namespace app::babygatePackage {
class babygate;
}

namespace app::user {

class settingsMenuFrame1;

class settingsMenus final : public appcodePackage::swfLoader::timelinemc,
                            public appcodePackage::swfLoader::callBackTimeline {
public:
    using modeStarter = std::function<void(const std::string& mode)>;
    using partnerOpener = std::function<void(const stage::ClipPtr& menuMovie)>;

    /// `holder` is a child of the root controller. The three functions may be empty.
    settingsMenus(stage::ClipPtr holder, modeStarter modeStart, stage::ClipPtr inputBlocker,
                  std::function<void()> loaded, partnerOpener vantorCallback);

    void swfLoad(const std::string& path) override;
    void swfLoaded(timelinemc& movie) override;

    /// The pop-up clip reports by these label calls that it has come to rest.
    void settingsOpened();
    void settingsClosed();

    /// Has the root controller rebuild the menu, which comes back with the pop-up open.
    void reloadForLanguage();

    /// 1 is the menu screen, 2 the second screen, which has no controller.
    void showMenuScreen(int screen);
    void gotoGame(const std::string& mode);
    void pause(bool paused) override;

    /// The back key. Returns whether it closed something.
    bool goBackForAndroid();
    void destroy() override;

    /// Outlives the controller that sets it, to tell the next one that it follows a language reload.
    static inline bool b_reloadMenu = false;

private:
    void destroyScreenAndGate();

    stage::ClipPtr themainMC;
    modeStarter thefunctCallback;
    stage::ClipPtr mcStageEvents;
    std::function<void()> loadedfuncCallback;
    partnerOpener vantorCallback;
    platform::Owned<babygatePackage::babygate> thebabygate;
    platform::Owned<settingsMenuFrame1> theFirstMenuScreen;
    std::string settingsWhenOpened;
};

}  // namespace app::user
