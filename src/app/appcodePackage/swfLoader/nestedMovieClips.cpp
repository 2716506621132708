#include "app/appcodePackage/swfLoader/nestedMovieClips.h"

#include "app/appcodePackage/swfLoader/loaderSwfCallback.h"

#include <algorithm>
#include <set>

namespace app::appcodePackage::swfLoader {

namespace {

auto findRecord(std::vector<nestedMovieClips::recordPtr>& records, const std::string& name)
{
    return std::find_if(records.begin(), records.end(), [&](const auto& record) { return record->id == name; });
}

}  // namespace

nestedMovieClips::nestedMovieClips(swfLayer& loader, loaderSwfCallback& receiver)
    : theswfLayer(loader)
    , theloaderCallback(receiver)
{
}

nestedMovieClips::recordPtr nestedMovieClips::addMC(const std::string& name)
{
    if (const auto known = findRecord(lstmcs, name); known != lstmcs.end())
        return *known;
    return lstmcs.emplace_back(std::make_shared<clipRecord>(clipRecord{name}));
}

stage::ClipPtr nestedMovieClips::getMC(const std::string& name) const
{
    return theswfLayer.thismc ? theswfLayer.thismc->clip(name) : nullptr;
}

nestedMovieClips::recordPtr nestedMovieClips::addToMonitorList(const std::string& name)
{
    auto record = addMC(name);
    // The root's timeline may have replaced the child since the last time.
    record->mc = getMC(name);
    record->frameLabels = record->mc ? swfLayer::filterOutLabelsGlobal(*record->mc) : labelTable();
    monitorList.push_back(record);
    return record;
}

void nestedMovieClips::removeFromMonitorList(const std::string& name)
{
    if (const auto first = findRecord(monitorList, name); first != monitorList.end())
        monitorList.erase(first);
}

void nestedMovieClips::checkLabel()
{
    // Each clip is read once: after a call has jumped it, its new label waits for the next poll.
    std::set<const clipRecord*> polled;
    for (const auto& record : std::vector(monitorList)) {
        if (!theswfLayer.thismc)
            return;  // a call has unloaded the movie
        const auto clip = record->mc;
        if (clip && polled.insert(record.get()).second && swfLayer::reachedNewLabel(*clip, record->preLabel))
            theloaderCallback.labelCallBacknestedMC(swfLayer::parseLabels(*record->preLabel), clip);
    }
}

void nestedMovieClips::playMC(const std::string& name, const optionalText& label)
{
    const auto record = addToMonitorList(name);
    theswfLayer.monitorLayer(true);
    drive(*record, true, label);
}

void nestedMovieClips::stopMC(const std::string& name, const optionalText& label)
{
    drive(*addToMonitorList(name), false, label);
    removeFromMonitorList(name);
}

void nestedMovieClips::drive(clipRecord& record, bool play, const optionalText& label)
{
    if (!record.mc)
        return;
    record.isPlaying = play;
    if (label)
        record.preLabel.reset();
    swfLayer::drive(*record.mc, play, label, record.frameLabels);
}

void nestedMovieClips::pause(bool paused)
{
    for (const auto& record : monitorList) {
        if (record->mc && record->isPlaying)
            swfLayer::drive(*record->mc, !paused, {}, {});
    }
}

void nestedMovieClips::stopAll()
{
    for (const auto& record : lstmcs) {
        if (record->mc)
            record->mc->stop();
    }
}

void nestedMovieClips::destroy()
{
    stopAll();
    lstmcs.clear();
    monitorList.clear();
}

}  // namespace app::appcodePackage::swfLoader
