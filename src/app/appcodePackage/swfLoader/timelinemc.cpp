#include "app/appcodePackage/swfLoader/timelinemc.h"

#include "app/appcodePackage/swfLoader/swfLayer.h"

namespace app::appcodePackage::swfLoader {

timelinemc::timelinemc(callBackTimeline* owner)
    : theswfLayer(std::make_unique<swfLayer>())
    , thecallBackTimeline(owner)
{
    operations.offer("swfLoad", owner, &callBackTimeline::swfLoad);
    operations.offer("pause", owner, &callBackTimeline::pause);
    operations.offer("destroy", owner, &callBackTimeline::destroy);
    operations.offer("loadSwf", this, &timelinemc::loadSwf);
    operations.offer("unloadContent", this, &timelinemc::unloadContent);
    operations.offer("addNestedMovieClip", this, &timelinemc::addNestedMovieClip);
    operations.offer("playMC", this, &timelinemc::playMC, {noArgument, noArgument});
    operations.offer("stopMC", this, &timelinemc::stopMC, {noArgument, noArgument});
    operations.offer("checkLabel", this, &timelinemc::checkLabel, {0.0});
    operations.offer("monitorLayer", this, &timelinemc::monitorLayer, {1.0});
    operations.offer("stopAll", this, &timelinemc::stopAll);
}

timelinemc::~timelinemc() = default;

void timelinemc::loadSwf(const std::string& path)
{
    theswfLayer->loadLayer(path, *this);
}

void timelinemc::contentLoaded(swfLayer& loader)
{
    thismc = loader.thismc;
    thecallBackTimeline->swfLoaded(*this);
}

void timelinemc::unloadContent()
{
    theswfLayer->clearloaderAndDisplay();
}

void timelinemc::labelCallBack(const std::vector<parsedLabelCall>& calls)
{
    for (const auto& call : calls) {
        if (call.typeStr == "flash")
            swfLayer::callFunction(theswfLayer->operations, call.functionStr, call.parametersStr);
        else
            callOwner(call.functionStr, call.parametersStr);
    }
}

void timelinemc::labelCallBacknestedMC(const std::vector<parsedLabelCall>& calls, const stage::ClipPtr& clip)
{
    for (auto call : calls) {
        const bool drivesItself = call.functionStr == "stopMC" || call.functionStr == "playMC";
        if (drivesItself && clip && call.parametersStr.size() == 1)
            call.parametersStr.emplace_back(clip->name());
        if (call.typeStr == "custom")
            callOwner(call.functionStr, call.parametersStr);
    }
}

void timelinemc::callOwner(const std::string& name, const std::vector<labelArgument>& arguments)
{
    if (!b_destroyed)
        swfLayer::callFunction(operations, name, arguments);
}

stage::ClipPtr timelinemc::addNestedMovieClip(const std::string& name)
{
    return theswfLayer->addNestedMovieClip(name);
}

void timelinemc::playMC(const optionalText& label, const optionalText& nestedName)
{
    theswfLayer->playMC(label, nestedName);
}

void timelinemc::stopMC(const optionalText& label, const optionalText& nestedName)
{
    theswfLayer->stopMC(label, nestedName);
}

void timelinemc::checkLabel(bool force)
{
    if (force)
        theswfLayer->forceCheckLabel();
    else
        theswfLayer->checkLabel();
}

void timelinemc::monitorLayer(bool on)
{
    theswfLayer->monitorLayer(on);
}

void timelinemc::pause(bool paused)
{
    theswfLayer->pause(paused);
}

void timelinemc::stopAll()
{
    theswfLayer->stopAll();
}

void timelinemc::destroy()
{
    b_destroyed = true;
    unloadContent();
    theswfLayer->destroy();
    thismc.reset();
}

}  // namespace app::appcodePackage::swfLoader
