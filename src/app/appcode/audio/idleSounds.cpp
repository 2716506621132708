#include "app/appcode/audio/idleSounds.h"

#include "app/appcode/sceneManager.h"
#include "app/appcode/transitionloader/swfLayer.h"
#include "app/contentOverride.h"
#include "platform/Device.h"

namespace app::appcode::audio {

idleSounds::idleSounds(sceneManager& manager, mainBase& root)
    : thesceneController(manager)
    , thetitleTimeout(&root)
{
}

void idleSounds::addSound(const std::string& path)
{
    lstSounds.push_back(platform::audio().load(stage::locate(path, contentSource())));
}

void idleSounds::clearSounds()
{
    destroy();
    lstSounds.clear();
}

void idleSounds::startTimer()
{
    if (b_Started)
        return;
    stopTimer();
    b_Started = true;
    b_sequenceCompleted = false;
    waitForPrompt();
}

void idleSounds::stopTimer()
{
    clearTimer();
    icurrentSound = 0;
    b_Started = false;
    thetitleTimeout.clearTimer();
}

void idleSounds::pause(bool paused)
{
    if (!b_Started)
        return;
    if (paused) {
        clearTimer();
    } else {
        stopTimer();
        startTimer();
    }
}

void idleSounds::clearTimer()
{
    intervalTime.cancel();
    theSoundChannel.reset();
}

void idleSounds::waitForPrompt()
{
    if (!lstSounds.empty())
        intervalTime = platform::after(std::chrono::seconds(globalSettings::timeToPlayIdles), [this] { playPrompt(); });
}

void idleSounds::playPrompt()
{
    clearTimer();
    if (b_useGlobalCounter)
        icurrentSound = transitionloader::swfLayer::g_globalCountHotSpot;
    if (icurrentSound < lstSounds.size())
        theSoundChannel = platform::audio().play(lstSounds[icurrentSound], {}, [this] { soundCompleted(); });
    else
        startTimer1();
    thesceneController.playIdleAnimation("idleAnimation");
}

void idleSounds::soundCompleted()
{
    theSoundChannel.reset();
    startTimer1();
}

void idleSounds::startTimer1()
{
    if (++icurrentSound >= lstSounds.size()) {
        icurrentSound = 0;
        if (!b_sequenceCompleted)
            thetitleTimeout.startTimer();
        b_sequenceCompleted = true;
    }
    waitForPrompt();
}

}  // namespace app::appcode::audio
