// Loading, playing and unloading a scene layer.
#include "app/appcode/transitionloader/swfLayer.h"

#include "app/contentOverride.h"
#include "app/restoredAtLaunch.h"
#include "platform/Time.h"

#include <utility>

namespace app::appcode::transitionloader {

namespace {

constexpr platform::Milliseconds secondUnloadDelay{100};

const restoredAtLaunch statics(swfLayer::g_globalCountHotSpot);

/// Unloads a movie once more a moment later, for whatever the rest of this event sets playing again.
void timeoutClear(stage::ClipPtr movie)
{
    platform::after(secondUnloadDelay, [movie = std::move(movie)] { stage::unload(movie); }).detach();
}

}  // namespace

void swfLayer::loadLayer(const swfDescription& description, loaderCallback& callback)
{
    clearloaderAndDisplay();
    theswfDescription = description;
    theloaderCallback = &callback;
    b_loading = true;
    theloader = stage::loadMovie(description.theFile, contentSource(), [this](platform::Result<stage::ClipPtr> loaded) {
        if (loaded)
            prepare(*loaded);
    });
}

void swfLayer::prepare(stage::ClipPtr loaded)
{
    movie = std::move(loaded);
    b_loading = false;
    if (theswfDescription.y_MoveBy != 0)
        movie->setY(theswfDescription.y_MoveBy);
    if (theswfDescription.x_MoveBy != 0)
        movie->setX(theswfDescription.x_MoveBy);
    movie->scaleBy(theswfDescription.scaleFactorTo320x480);
    if (!theswfDescription.b_enableEvents)
        movie->setAllInput(false);
    goThroughHotspots();
    addEvents(false);
    theloaderCallback->contentLoaded(*this);
}

void swfLayer::setVisible(bool visible)
{
    if (isLoaded())
        movie->setVisible(visible);
}

void swfLayer::layer_gotoAndPlay(std::string_view label, bool playIfMissing)
{
    isplaying = true;
    if (!isLoaded())
        return;
    const bool jumped = !label.empty() && movie->gotoAndPlay(label);
    if (!jumped && (label.empty() || playIfMissing))
        movie->play();
}

void swfLayer::layer_gotoAndStop(std::string_view label)
{
    isplaying = false;
    const std::string target = std::string(label) + (label == "exit" ? icntItem : "");
    if (isLoaded() && (target.empty() || !movie->gotoAndStop(target)))
        movie->stop();
}

void swfLayer::pause(bool paused)
{
    if (isLoaded() && isplaying) {
        if (paused)
            movie->stop();
        else
            movie->play();
    }
    if (b_EventsAdded)
        addEvents(!paused);
}

std::string swfLayer::doSlide_ShakeMovement(bool right, bool left, bool shake)
{
    if (!isLoaded() || !(right || left || shake))
        return {};
    std::string base = (shake ? "shake" : left ? "slideleft" : "slideright") + icntItem;
    if (movie->hasLabel(base))
        return base;

    unsigned& next = shake ? slideShake : left ? slideLeft : slideRight;
    if (!movie->hasLabel(base + std::to_string(next)))
        next = 1;
    const std::string variant = base + std::to_string(next++);
    return movie->hasLabel(variant) ? variant : "";
}

void swfLayer::clearloaderAndDisplay()
{
    theloader.cancel();
    b_loading = false;
    if (movie) {
        addEvents(false);
        stage::unload(movie);
        timeoutClear(std::exchange(movie, nullptr));
    }
    g_globalCountHotSpot = 0;
}

void swfLayer::destroy()
{
    addEventForStarAnimation(false);
    for (hotSpotRecord& hotSpot : lsthotspots)
        platform::destroyAndDrop(hotSpot.button);
    clearloaderAndDisplay();
    thesceneManager = nullptr;
    theloaderCallback = nullptr;
    thelayers = nullptr;
    b_EventsAdded = false;
}

}  // namespace app::appcode::transitionloader
