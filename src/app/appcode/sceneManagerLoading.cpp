// How an entry gets on screen: the loading of its groups, the transition, and the start of its layers.
#include "app/appcode/sceneManager.h"
#include "app/appcode/transitionloader/layers.h"
#include "app/contentOverride.h"
#include "app/mainBase.h"

#include <utility>

namespace app::appcode {

using transitionloader::transition;

namespace {

/// Long enough for the arrival's slide and first sounds to have the processor, short enough to be done before a child
/// has seen the scene through.
constexpr platform::Milliseconds readAheadDelay{1500};

}  // namespace

void sceneManager::loadNextGroupOfFirstEntry()
{
    for (const groupRole& role : groups) {
        const auto& list = *currentActiveScene.*role.list;
        if (!role.current->hasLayers() && !list.empty()) {
            role.current->loadLayers(list, *this);
            return;
        }
    }
    firstTimeLoaded();
}

void sceneManager::loadSequence(const sceneEntry* entry, bool cut, bool track)
{
    if (!isRunning())
        return;
    if (track)
        trackEntry();
    if (cut)
        b_transSlide = transition::cut;
    currentActiveScene = entry ? *entry : arrSwf[icurrentSwf];

    layersManagerInTrans()->loadLayers(currentActiveScene->mainLayers, *this);
    totalToLoad = 1;
    currentLoaded = 0;
    for (groupRole& role : scenery()) {
        const auto& list = *currentActiveScene.*role.list;
        if (!replaces(role, list))
            continue;
        role.incoming->loadLayers(list, *this);
        ++totalToLoad;
    }
    b_isloadingTransiting = true;
}

void sceneManager::contentLoadedLayers(layers& group)
{
    group.setVisible(false);
    group.pressListener = group.mcContainer->listen(stage::events::press, this, &sceneManager::playSparkleAnimation);
    if (b_loadedBackgroundFirstTime) {
        lstMcLoadedAtStart.push_back(&group);
        loadNextGroupOfFirstEntry();
    } else {
        putOnCanvas(group);
        if (++currentLoaded == totalToLoad)
            sceneLoaded();
    }
}

void sceneManager::putOnCanvas(const layers& group)
{
    mcCanvas->addChild(group.mcContainer);
    resizeTheLayersObject(group);
}

void sceneManager::firstTimeLoaded()
{
    b_loadedBackgroundFirstTime = false;
    theMain.swfManagerloaded();
    for (layers* group : std::exchange(lstMcLoadedAtStart, {})) {
        if (!isRunning())
            return;
        putOnCanvas(*group);
        group->setVisible(true);
        if (group == layersManager().get()) {
            startFirstMainGroup();
        } else {
            startFirstLayer(*group);
            startMonitoringSwf(*group);
        }
    }
    trackEntry();
}

void sceneManager::startFirstMainGroup()
{
    if (!b_OnStartSideIn) {
        startFirstLayer(*layersManager());
        TransitionCompleted();
        return;
    }
    // The background is watched already. Were it to move on now, every later entry would stand where the slide stopped.
    b_isloadingTransiting = true;
    thetransitionManager->setInitTransition(nullptr, *layersManager(), transition::slideFromRight);
    thetransitionManager->startTrans();
    layersManager()->parkAll();
}

void sceneManager::sceneLoaded()
{
    groupList moveIn;
    groupList moveOut;
    for (groupRole& role : scenery()) {
        const bool replaced = role.incoming->hasLayers();
        if (replaced) {
            role.incoming->setVisible(true);
            moveIn.push_back(role.incoming.get());
        }
        if (role.current->hasLayers() && (replaced || *currentActiveScene.*role.drop))
            moveOut.push_back(role.current.get());
    }
    layersManagerInTrans()->setVisible(true);

    int depth = 0;
    for (const groupRole& role : groups) {
        for (const layers* group : {role.current.get(), role.incoming.get()}) {
            if (group->hasLayers())
                mcCanvas->setChildIndex(group->mcContainer, depth++);
        }
    }

    thetransitionManager->setInitTransition(layersManager().get(), *layersManagerInTrans(), b_transSlide, moveIn,
                                            moveOut);
    layersManagerInTrans()->parkAll();
    thetransitionManager->startTrans();
}

void sceneManager::TransitionCompleted(const groupList& moveIn, const groupList& moveOut)
{
    if (!isRunning())
        return;
    b_isloadingTransiting = false;

    promote(layersManager(), layersManagerInTrans());
    for (groupRole& role : scenery())
        promote(role.current, role.incoming);
    for (layers* group : moveIn) {
        group->removeLayerFromDisplay("*");
        startFirstLayer(*group);
    }

    layersManager()->removeLayerFromDisplay("*");
    for (const auto& layer : layersManager()->LayerLst)
        startLayer(*layersManager(), layer.get());
    theBackground()->removeLayerFromDisplay("*");
    for (groupRole& role : scenery())
        startFirstLayer(*role.current);

    for (layers* group : moveOut)
        group->destroy();

    // Destroying a group has stopped the polling of all. The main group is left for its own labels to arm.
    startMonitoringSwf(*layersManager());
    for (groupRole& role : scenery()) {
        startMonitoringSwf(*role.current);
        role.current->addEvents(true, this);
    }

    readNextEntryAhead();
    if (const auto notify = callBackFunctionTransitionComplete)
        notify();
}

bool sceneManager::replaces(const groupRole& role, const transitionloader::swfDescriptionList& list)
{
    return !list.empty() && !(role.current->hasLayers() && role.current->firstName() == list.front().name);
}

void sceneManager::readNextEntryAhead()
{
    readAheadTimer = platform::after(readAheadDelay, [this] {
        if (!isRunning())
            return;
        const sceneEntry& next = arrSwf[(icurrentSwf + 1) % arrSwf.size()];
        std::vector<std::string> paths;
        for (const groupRole& role : groups) {
            const auto& list = next.*role.list;
            if (role.drop == nullptr || replaces(role, list)) {
                for (const auto& description : list)
                    paths.push_back(description.theFile);
            }
        }
        stage::readAhead(paths, contentSource());
    });
}

void sceneManager::promote(platform::Owned<layers>& current, platform::Owned<layers>& incoming)
{
    if (!incoming->hasLayers())
        return;
    platform::destroyAndDrop(current);
    current = std::exchange(incoming, makeGroup());
}

void sceneManager::startFirstLayer(layers& group)
{
    if (group.hasLayers())
        startLayer(group, group.LayerLst.front().get());
}

void sceneManager::startMonitoringSwf(layers& group)
{
    if (group.hasLayers())
        group.startChecking();
}

void sceneManager::trackEntry() const
{
    mainBase::track(swrve::eventNames::pageInteraction,
                    {{"MODE", mainBase::appmode}, {"animation", static_cast<int>(icurrentSwf)}});
}

}  // namespace app::appcode
