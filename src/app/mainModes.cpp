// The script of a mode position: it sets the engine up for play and hands it the mode's sequence.
#include "app/main.h"

#include "app/appcode/sceneManager.h"
#include "app/catalogue/modePositions.h"
#include "app/catalogue/sequences.h"
#include "app/globalSettings.h"
#include "app/movieChildren.h"
#include "app/resizeForAndroid.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "stage/Stage.h"

namespace app {

namespace {

// Nothing sets these back when the mode ends.
constexpr int secondsBetweenPrompts = 14;
constexpr unsigned slideSpeed = 120;  // pixels a frame
constexpr platform::Milliseconds tiltDelay{1};

}  // namespace

void main::fitSceneClips()
{
    resizeForAndroid::expandToScreen(child("bkgrnd"));
    resizeForAndroid::expandToScreen(theSparkleAnimation());
}

void main::startMode(const catalogue::modePosition& position)
{
    fitSceneClips();
    if (position.group.language == "qe" && position.frame == position.group.firstFrame)
        platform::logDebug("frame rate = " + platform::numberText(stage::current().frameRate()));
    if (const stage::ClipPtr sparkle = theSparkleAnimation())
        sparkle->setAllInput(false);

    globalSettings::timeToPlayIdles = secondsBetweenPrompts;
    if (position.mode.setsSlideSpeed)
        appcode::transitionloader::transitionManager::theSpeed = slideSpeed;
    appcode::tiltAction::detectMoveMovement::theDelayTime = tiltDelay;

    appcode::sceneManager::navigationCallback onNavigation;
    if (position.mode.switchesIdleClips)
        onNavigation = [this, position](std::string_view /*direction*/) { addIdleMain(position.group); };

    platform::destroyAndDrop(thesceneManager);
    thesceneManager = platform::makeOwned<appcode::sceneManager>(*this, requiredClip(*this, "loadswf"),
                                                                 theSparkleAnimation(), onNavigation);
    thesceneManager->createSequence(position.sequence());
    addIdle(position.group.idleClips());
}

void main::addIdleMain(const catalogue::languageGroup& group)
{
    thesceneManager->loadSequence();
    // A song keeps the prompts of the entry that led into it.
    const auto entry = thesceneManager->getCurrentSeqName();
    if (entry == catalogue::songsIntro || entry == catalogue::songsBridge)
        addIdle(group.idleClips(entry == catalogue::songsIntro));
}

void main::addIdle(const std::vector<std::string>& clips)
{
    thesceneManager->clearIDLEMusic();
    for (const std::string& path : clips)
        thesceneManager->addIDLEMusic(path);
}

}  // namespace app
