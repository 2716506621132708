// The script of a mode position: it sets the engine up for play and hands it the mode's sequence.
#include "app/main.h"

#include "app/appcode/sceneManager.h"
#include "app/catalogue/modePositions.h"
#include "app/catalogue/sequences.h"
#include "app/expects.h"
#include "app/globalSettings.h"
#include "app/movieChildren.h"
#include "app/resizeForAndroid.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "stage/Stage.h"

#include <algorithm>

namespace app {

namespace {

// Nothing sets these back when the mode ends.
constexpr int secondsBetweenPrompts = 14;
constexpr unsigned slideSpeed = 120;  // pixels a frame
constexpr platform::Milliseconds tiltDelay{1};

const catalogue::languageGroup& groupOf(std::string_view language)
{
    return *std::ranges::find(catalogue::languageGroups, language, &catalogue::languageGroup::language);
}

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

    // Only the songs mode switches its idle clips, by a callback for each group.
    const bool songs = position.mode.switchesIdleClips;
    const bool us = position.group.language == "us";
    appcode::sceneManager::navigationCallback onNavigation;
    if (songs && us)
        onNavigation = [this](std::string_view direction) { addIdleMain(direction); };
    else if (songs)
        onNavigation = [this](std::string_view direction) { addIdleMainqe(direction); };

    platform::destroyAndDrop(thesceneManager);
    thesceneManager = platform::makeOwned<appcode::sceneManager>(*this, requiredClip(*this, "loadswf"),
                                                                 theSparkleAnimation(), onNavigation);
    thesceneManager->createSequence(position.sequence());
    if (songs && us)
        addIdle1us();
    else if (songs)
        addIdle1qe();
    else
        addIdle(position.group.idleClips());
}

void main::addIdleMain(std::string_view /*direction*/, bool /*flag*/)
{
    addIdleOnArrival(&main::addIdle1us, &main::addIdle2us);
}

void main::addIdleMainqe(std::string_view /*direction*/, bool /*flag*/)
{
    addIdleOnArrival(&main::addIdle1qe, &main::addIdle2qe);
}

void main::addIdleOnArrival(void (main::*firstSet)(), void (main::*secondSet)())
{
    if (!expects(thesceneManager != nullptr, "a mode's scene manager to move through the songs"))
        return;
    thesceneManager->loadSequence();
    // A song keeps the prompts of the entry that led into it.
    const auto entry = thesceneManager->getCurrentSeqName();
    if (entry == catalogue::songsIntro)
        (this->*firstSet)();
    else if (entry == catalogue::songsBridge)
        (this->*secondSet)();
}

void main::addIdle1us()
{
    addIdle(groupOf("us").idleClips(true));
}

void main::addIdle2us()
{
    addIdle(groupOf("us").idleClips(false));
}

void main::addIdle1qe()
{
    addIdle(groupOf("qe").idleClips(true));
}

void main::addIdle2qe()
{
    addIdle(groupOf("qe").idleClips(false));
}

void main::addIdle(const std::vector<std::string>& clips)
{
    if (!expects(thesceneManager != nullptr, "a mode's scene manager to take the idle prompts"))
        return;
    thesceneManager->clearIDLEMusic();
    for (const std::string& path : clips)
        thesceneManager->addIDLEMusic(path);
}

}  // namespace app
