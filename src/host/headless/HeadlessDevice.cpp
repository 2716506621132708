/*
 * Builds the services of the device, connects them, and takes them down in a fixed order. What a
 * real device would show or hand to the system is kept as plain state and signals, which
 * HeadlessHost reads.
 */
#include "host/headless/HeadlessDevice.h"

#include "host/headless/StandInWebView.h"

#include <utility>

namespace host {

namespace {

platform::DeviceFacts factsFor(const HeadlessSetup& setup)
{
    auto facts = desktopFacts(setup.width, setup.height, setup.language);
    // The hook runs last, so it can override whatever was derived from the setup.
    if (setup.adjustFacts)
        setup.adjustFacts(facts);
    return facts;
}

}  // namespace

HeadlessDevice::HeadlessDevice(const HeadlessSetup& setup)
    : SystemBase(factsFor(setup), setup.seed)
    , properties(setup.buildProperties)
    , pinned(setup.pinned)
    , clock(setup.startDate, setup.longestStandstill, setup.jobTime)
    , diskFiles(setup.assetFolder, setup.dataFolder)
    , wrappedFiles(setup.wrapFiles ? setup.wrapFiles(diskFiles) : nullptr)
    , stores(setup.dataFolder)
    , network(setup.caFile)
    , wrappedHttp(setup.wrapHttp ? setup.wrapHttp(network) : nullptr)
    , device({wrappedFiles ? *wrappedFiles : diskFiles, stores, wrappedHttp ? *wrappedHttp : network, audio, *this,
              extensions, accelerometer, lifecycle, *this})
    , stage(std::make_shared<stage::Stage>(setup.width, setup.height, renderer))
{
}

// Lets go of callbacks and stage objects while all the services still exist, since members are
// destroyed only after this body. The loop is cleared a second time for anything queued while the
// stage was released.
HeadlessDevice::~HeadlessDevice()
{
    answerAlert = nullptr;
    stage->removeAllChildren();
    loop.clear();
    stage.reset();
    loop.clear();
}

void HeadlessDevice::openUrl(const std::string& url)
{
    openedUrls.push_back(url);
    urlOpened.notify(url);
}

void HeadlessDevice::quit()
{
    loop.post([this] {
        // However often quitting is asked for, `exiting` is raised once, and the flag is already
        // set when its listeners run.
        if (!std::exchange(hasQuit, true))
            lifecycle.exiting.notify();
    });
}

void HeadlessDevice::showAlert(NativeAlert shown, std::function<void(int)> answer)
{
    alert = std::move(shown);
    answerAlert = std::move(answer);
}

std::unique_ptr<platform::WebView> HeadlessDevice::create()
{
    return std::make_unique<StandInWebView>(webViews, pageRequested);
}

}  // namespace host
