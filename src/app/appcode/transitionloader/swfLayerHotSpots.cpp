// A scene layer's hot spots: finding them, arming them, their taps, and the lock that a tap closes.
#include "app/appcode/sceneManager.h"
#include "app/appcode/transitionloader/layers.h"
#include "platform/Text.h"

#include <utility>

namespace app::appcode::transitionloader {

using platform::contains;

void swfLayer::goThroughHotspots()
{
    g_globalCountHotSpot = 0;
    lsthotspots.clear();
    for (const stage::DisplayObjectPtr& child : movie->children()) {
        if (const auto clip = std::dynamic_pointer_cast<stage::MovieClip>(child))
            parseHotLst(clip);
    }
}

void swfLayer::parseHotLst(const stage::ClipPtr& child)
{
    if (contains(child->name(), "hotspot")) {
        addHotSpot(child);
    } else if (contains(child->name(), "sparkleAnimation")) {
        theSparkleAnimation = child;
        addEventForStarAnimation();
    }
}

void swfLayer::addHotSpot(const stage::ClipPtr& child)
{
    const std::vector<std::string> pieces = platform::split(child->name(), "_");
    const std::string& head = pieces.front();
    const bool dontCount = contains(head, "hotspotglobalDontcount");
    hotSpotRecord hotSpot{
        .name = child->name(),
        .list = {pieces.begin() + 1, pieces.end()},
        .button = platform::makeOwned<navbutton>(child),
        .dontremoveEvents = contains(head, "hotspotscene"),
        .globalCount = dontCount || contains(head, "hotspotglobalcount"),
        .DontCount = dontCount,
        .b_itemanimation = contains(head, "hotspotanimation"),
        .b_calledAllLayerHotspots = contains(head, "hotspotlayers"),
    };
    hotSpot.button->setController(this);
    if (hotSpot.b_itemanimation)
        icntItem = '0';

    const auto isNamesake = [&](const hotSpotRecord& other) { return other.name == hotSpot.name; };
    if (std::none_of(lsthotspots.begin(), lsthotspots.end(), isNamesake))
        lsthotspots.push_back(std::move(hotSpot));
}

void swfLayer::addEventForStarAnimation(bool on)
{
    sparkleListener.cancel();
    if (on && theSparkleAnimation)
        sparkleListener = theSparkleAnimation->listen(stage::events::press, this, &swfLayer::playtheSparkleAnimation);
}

void swfLayer::playtheSparkleAnimation(const stage::Event& press)
{
    if (hasBeenArmed())
        thesceneManager->playSparkleAnimation(press);
}

void swfLayer::addEvents(bool arm, sceneManager* manager)
{
    if (playAnimation == lock::heldByAnother)
        return;
    if (manager)
        thesceneManager = manager;
    if (playAnimation == lock::held)
        openLock(arm);

    if (theswfDescription.whatToDoWhenClicked)
        b_EventsAdded = arm;
    else if (movie)
        armHotSpots(arm);
}

void swfLayer::armHotSpots(bool arm)
{
    const std::size_t count = std::min(lsthotspots.size(), movie->children().size());
    for (std::size_t position = 0; position < count; ++position) {
        navbutton* button = lsthotspots[position].button.get();
        if (!button || button->theMc->parent() != movie.get())
            continue;
        button->addTheEvents(arm);
        // A clip of several frames is art as well, and stays in sight.
        if (arm || button->theMc->totalFrames() == 1)
            button->setVisible(arm);
    }
}

void swfLayer::buttonCallBack(navbutton& button, stage::Event* /*event*/)
{
    if (!hasBeenArmed())
        return;
    if (button.theMc != movie)
        tapHotSpot(button);
    else if (const auto label =
                 sceneManager::decodeSeq(theswfDescription.whatToDoWhenClicked.value_or(""), "gotoAndPlay").cmd)
        thesceneManager->playHotSpot(*label, *this);

    if (!theswfDescription.b_Interruptable)
        closeLock();
}

void swfLayer::tapHotSpot(const navbutton& button)
{
    for (hotSpotRecord& hotSpot : lsthotspots) {
        if (!hotSpot.button)
            return;  // the tap has ended this layer
        const bool tapped = hotSpot.button.get() == &button;
        hotSpot.button->addTheEvents(!tapped);
        if (tapped)
            playNextLabel(hotSpot);
    }

    // Disarming the tapped one has switched the whole movie off, which must not take the others with it.
    const auto isArmed = [](const hotSpotRecord& hotSpot) { return hotSpot.button && hotSpot.button->b_EventsAdded(); };
    if (std::any_of(lsthotspots.begin(), lsthotspots.end(), isArmed))
        movie->setAllInput(true);
}

void swfLayer::playNextLabel(hotSpotRecord& hotSpot)
{
    if (hotSpot.b_itemanimation)
        icntItem = std::to_string(hotSpot.item);
    if (hotSpot.globalCount) {
        hotSpot.item = hotSpot.DontCount ? g_globalCountHotSpot : g_globalCountHotSpot++;
        globalCounterSetFrameHotSpot();
    }

    const bool hasLabel = std::cmp_less(hotSpot.item, hotSpot.list.size());
    thesceneManager->playHotSpot(hasLabel ? hotSpot.list[hotSpot.item] : "", *this, hotSpot.b_calledAllLayerHotspots);

    if (std::cmp_greater_equal(++hotSpot.item, hotSpot.list.size())) {
        hotSpot.item = 0;
        if (hotSpot.globalCount)
            resetGlobalHotSpotCounter();
    }
}

bool swfLayer::callHotSpotFromAudioSensor()
{
    navbutton* first = lsthotspots.empty() ? nullptr : lsthotspots.front().button.get();
    if (!first || !first->b_EventsAdded())
        return false;
    buttonCallBack(*first, nullptr);
    return true;
}

void swfLayer::globalCounterSetFrameHotSpot()
{
    for (const hotSpotRecord& hotSpot : lsthotspots) {
        if (hotSpot.globalCount && hotSpot.button && hotSpot.button->theMc->totalFrames() > g_globalCountHotSpot)
            hotSpot.button->theMc->gotoAndStop(g_globalCountHotSpot + 1);
    }
}

void swfLayer::resetGlobalHotSpotCounter()
{
    g_globalCountHotSpot = 0;
    globalCounterSetFrameHotSpot();
}

void swfLayer::closeLock()
{
    if (!belongsToAGroup())
        return;
    for (const auto& layer : thelayers->LayerLst) {
        layer->addEvents(false);
        layer->playAnimation = layer.get() == this ? lock::held : lock::heldByAnother;
    }
}

void swfLayer::openLock(bool arm)
{
    playAnimation = lock::free;
    for (const auto& layer : thelayers->LayerLst) {
        if (layer->playAnimation == lock::heldByAnother) {
            layer->playAnimation = lock::free;
            // With the manager: this may be the first time that the layer is armed, and its taps must lead somewhere.
            layer->addEvents(arm, thesceneManager);
        }
    }
}

}  // namespace app::appcode::transitionloader
