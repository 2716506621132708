#include "app/appcodePackage/swfLoader/swfLayer.h"

#include "app/appcodePackage/swfLoader/loaderSwfCallback.h"
#include "app/appcodePackage/swfLoader/nestedMovieClips.h"
#include "app/contentOverride.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <utility>

namespace app::appcodePackage::swfLoader {

namespace {

constexpr platform::Milliseconds unloadAgainDelay{100};

/// A movie whose first label loads that same movie would otherwise be read without end, and never shown.
constexpr int longestChainOfLoads = 8;

}  // namespace

swfLayer::swfLayer()
{
    operations.offer("monitorLayer", this, &swfLayer::monitorLayer, {1.0});
    operations.offer("checkLabel", this, &swfLayer::checkLabel);
    operations.offer("addNestedMovieClip", this, &swfLayer::addNestedMovieClip, {1.0});
    operations.offer("clearloaderAndDisplay", this, &swfLayer::clearloaderAndDisplay);
    operations.offer("timeoutClear", this, &swfLayer::timeoutClear, {0.0});
    operations.offer("unloadtheLoader", this, &swfLayer::unloadtheLoader);
    operations.offer("playMC", this, &swfLayer::playMC, {noArgument, noArgument});
    operations.offer("stopMC", this, &swfLayer::stopMC, {noArgument, noArgument});
    operations.offer("pause", this, &swfLayer::pause);
    operations.offer("stopAll", this, &swfLayer::stopAll);
    operations.offer("destroy", this, &swfLayer::destroy);
}

void swfLayer::checkLabel()
{
    // A label that jumps to itself and asks for a poll would never return.
    if (!b_isMonitoring || b_polling)
        return;
    b_polling = true;
    if (thismc && reachedNewLabel(*thismc, preLabel))
        theloaderCallback->labelCallBack(parseLabels(*preLabel));
    if (thismc && thenestedMovieClips)
        thenestedMovieClips->checkLabel();
    b_polling = false;
}

void swfLayer::forceCheckLabel()
{
    const bool wasMonitoring = std::exchange(b_isMonitoring, true);
    checkLabel();
    monitorLayer(wasMonitoring && thismc);
}

void swfLayer::loadLayer(const std::string& path, loaderSwfCallback& receiver)
{
    if (b_destroyed)
        return;
    if (!platform::isAssetPath(path)) {
        platform::logError("An interface movie must lie in the asset tree: " + path);
        return;
    }
    if (loadsInChain >= longestChainOfLoads) {
        platform::logError("Interface movies load one another without end: " + path);
        return;
    }
    platform::destroyAndDrop(thenestedMovieClips);
    clearloaderAndDisplay();
    theloaderCallback = &receiver;
    b_loading = true;
    const auto arrived = [this, place = loadsInChain + 1](platform::Result<stage::ClipPtr> movie) {
        loadsInChain = place;
        if (movie)
            loadCompleted(std::move(*movie));
        loadsInChain = 0;
    };
    theloader = stage::loadMovie(path, contentSource(), arrived);
}

void swfLayer::loadCompleted(stage::ClipPtr movie)
{
    thismc = std::move(movie);
    b_loading = false;
    isplaying = false;
    thenestedMovieClips = platform::makeOwned<nestedMovieClips>(*this, *theloaderCallback);
    removeMouseEvents(*thismc);
    filterOutLabels(*thismc);
    forceCheckLabel();
    if (thismc)  // the label of frame 1 may have unloaded it
        theloaderCallback->contentLoaded(*this);
}

void swfLayer::removeMouseEvents(stage::MovieClip& clip)
{
    clip.gotoAndStop(1);
    for (const auto& child : std::vector(clip.children())) {
        if (const auto childClip = std::dynamic_pointer_cast<stage::MovieClip>(child)) {
            childClip->gotoAndStop(1);
            if (!child->name().empty())
                addNestedMovieClip(child->name(), false);
        }
    }
}

stage::ClipPtr swfLayer::addNestedMovieClip(const std::string& name, bool park)
{
    if (!thenestedMovieClips)
        return nullptr;
    thenestedMovieClips->addMC(name);
    auto clip = thenestedMovieClips->getMC(name);
    if (clip && park)
        clip->gotoAndStop(1);
    return clip;
}

void swfLayer::clearloaderAndDisplay()
{
    preLabel.reset();
    b_isMonitoring = false;
    unloadtheLoader();
    timeoutClear(true);
    thismc.reset();
}

void swfLayer::timeoutClear(bool again)
{
    if (!hasMovie())
        return;
    const auto unload = [movie = thismc] { stage::unload(movie); };
    platform::after(unloadAgainDelay, unload).detach();
    if (again)
        platform::after(2 * unloadAgainDelay, unload).detach();
}

void swfLayer::unloadtheLoader()
{
    theloader.cancel();
    stage::unload(thismc);
}

void swfLayer::playMC(const optionalText& label, const optionalText& nestedName)
{
    if (!nestedName)
        driveRoot(true, label);
    else if (thenestedMovieClips)
        thenestedMovieClips->playMC(*nestedName, label);
}

void swfLayer::stopMC(const optionalText& label, const optionalText& nestedName)
{
    if (!nestedName)
        driveRoot(false, label);
    else if (thenestedMovieClips)
        thenestedMovieClips->stopMC(*nestedName, label);
}

void swfLayer::driveRoot(bool play, const optionalText& label)
{
    if (!hasMovie())
        return;
    if (label)
        preLabel.reset();
    drive(*thismc, play, label, theLabels);
    isplaying = play;
}

void swfLayer::drive(stage::MovieClip& clip, bool play, const optionalText& label, const labelTable& table)
{
    if (!label) {
        play ? clip.play() : clip.stop();
        return;
    }
    if (const int frame = returnLabelFrame(*label, table); frame != noFrame)
        play ? clip.gotoAndPlay(frame) : clip.gotoAndStop(frame);
}

void swfLayer::pause(bool paused)
{
    if (thismc && isplaying)
        drive(*thismc, !paused, {}, {});
    if (thenestedMovieClips)
        thenestedMovieClips->pause(paused);
    monitorLayer(!paused);
}

void swfLayer::stopAll()
{
    b_isMonitoring = false;
    if (thismc)
        thismc->stop();
    if (thenestedMovieClips)
        thenestedMovieClips->stopAll();
}

void swfLayer::destroy()
{
    b_destroyed = true;
    clearloaderAndDisplay();
    platform::destroyAndDrop(thenestedMovieClips);
    theloaderCallback = nullptr;
}

}  // namespace app::appcodePackage::swfLoader
