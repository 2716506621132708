#include "app/checkUpdate.h"

#include "app/CustomEvent.h"
#include "app/globalSettings.h"
#include "app/mainBase.h"
#include "app/packJournal.h"
#include "app/progress.h"
#include "app/swrve/eventNames.h"
#include "platform/Device.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "stage/Stage.h"

#include <algorithm>
#include <utility>

namespace app {

namespace {

constexpr platform::Milliseconds LIST_TIMEOUT{30'000};
constexpr std::uint64_t SPARE_SPACE = std::uint64_t{10} * 1024 * 1024;  // bytes that must stay free beside the pack
constexpr const char* PACK_FOLDER = "assets";
constexpr double PANEL_GROWTH = 0.2 / 480;  // scale added for each pixel of the stage's width

std::string rootAddress(const std::string& url)
{
    constexpr std::string_view beforeHost = "://";
    const auto scheme = url.find(beforeHost);
    return scheme == std::string::npos ? url : url.substr(0, url.find('/', scheme + beforeHost.size())) + '/';
}

}  // namespace

checkUpdate::checkUpdate(std::string folder, std::string listName)
    : sourcefolder(std::move(folder))
    , xmlfile(std::move(listName))
{
    currentStep =
        platform::http().probe(rootAddress(globalSettings::orginaltheURL), std::bind_front(&checkUpdate::probed, this));
}

/// A run that ends before its pack is installed, by a failure, a cancel or a drop, takes all of its downloads with it,
/// so that the disk has as much room as before it.
void checkUpdate::destroy()
{
    myTimeout.cancel();
    currentStep.cancel();
    cancelListener.cancel();
    if (std::exchange(b_downloading, false))
        packJournal::takeUp();
}

void checkUpdate::probed(bool b_reachable)
{
    if (!b_reachable) {
        mainBase::track(swrve::eventNames::Internet_error);
        finish(UNREACHABLE);
        return;
    }
    myTimeout = platform::after(LIST_TIMEOUT, [this] { finish(TIMED_OUT); });
    currentStep = platform::http().fetch({freshAddress(xmlfile)}, std::bind_front(&checkUpdate::listArrived, this));
    if (!currentStep)
        finish(ACCESS_ERROR);
}

void checkUpdate::listArrived(const platform::Result<std::string>& text)
{
    myTimeout.cancel();
    if (!text) {
        platform::logDebug(xmlfile + ": " + text.error());
        finish(LIST_ERROR);
        return;
    }
    // What an earlier run of this process left is seen to before the version that it may have installed is compared.
    if (!packJournal::takeUp()) {
        fail("an earlier run cannot be finished");
        return;
    }
    auto list = contentList::parse(*text);
    if (!list)
        platform::logError(xmlfile + ": " + list.error());
    if (!list || list->filesVersion <= globalSettings::videosVersion) {
        finish(DONE);
        return;
    }
    theList = std::move(*list);
    // What a killed run has left must not count against the room for this one. A place that cannot be cleared, such as
    // a folder of the old pack, fails the run before it is noted: the note could then never be taken up, and no later
    // pack would come.
    if (!contentList::removeTemporaryFiles(theList.filestoDownload)) {
        fail("a download has no place");
        return;
    }
    if (!packFits()) {
        finish(NOT_ENOUGH_SPACE);
        return;
    }
    // While the pack comes, other apps may fill the disk too, and no later save might find room.
    mainBase::saveData();
    if (!packJournal::noteDownloads(theList)) {
        fail("the downloads cannot be noted");
        return;
    }
    b_downloading = true;
    showPanel();
    fetchNextFile();
}

/// The declared sizes are the server's word, and a file without one may still come as large as any file may be.
bool checkUpdate::packFits() const
{
    platform::files().createFolder(PACK_FOLDER);
    return platform::files().freeSpace(PACK_FOLDER) > theList.largestTotal() + SPARE_SPACE;
}

void checkUpdate::showPanel()
{
    const auto* root = dynamic_cast<const MovieClip*>(parent());
    if (root && root->movie())
        mcProgress = std::dynamic_pointer_cast<progress>(stage::instantiate(*root->movie(), "progress"));
    if (!hasPanel())
        return;

    const double width = stage::current().stageWidth();
    const double height = stage::current().stageHeight();
    addChild(mcProgress);
    mcProgress->setScale(1 + width * PANEL_GROWTH);
    mcProgress->setPosition(width / 2, height / 2);
    if (const auto mcCancel = mcProgress->clip("mcCancel"))
        cancelListener = mcCancel->listen(stage::events::release, this, &checkUpdate::cancelDownloads);
}

void checkUpdate::showProgress(double partOfFile) const
{
    if (hasPanel())
        mcProgress->showFraction(theList.fractionDone(filenum, partOfFile));
}

void checkUpdate::fetchNextFile()
{
    const auto& names = theList.filestoDownload;
    if (filenum == names.size()) {
        secureDownloads();
        return;
    }
    mainBase::showdebuggerTxt(std::to_string(filenum) + " of " + std::to_string(names.size()));
    downloadedfile = contentList::temporaryFile(names[filenum]);

    // Starting the file here also covers one that has no bytes to report.
    if (!platform::files().remove(downloadedfile) || !platform::files().append(downloadedfile, {})) {
        fail("cannot write " + downloadedfile);
        return;
    }
    bytesWritten = 0;
    // A server that sends more than the list declares is stopped there, and without a declaration at what no file
    // of the app can be: what it sends must never fill the disk.
    platform::HttpRequest request{freshAddress(names[filenum])};
    request.largest = theList.declaredSizeOf(filenum).value_or(platform::Files::largestRead);
    currentStep = platform::http().stream(request, {std::bind_front(&checkUpdate::bytesArrived, this),
                                                    std::bind_front(&checkUpdate::transferEnded, this)});
    if (!currentStep)
        transferEnded(platform::Failure{"the request cannot be issued"});
}

void checkUpdate::bytesArrived(const platform::HttpProgress& report)
{
    // Where the server announces no length, the declared size is the best guess.
    const auto total = report.total.value_or(theList.sizeOf(filenum));
    if (total > 0)
        showProgress(std::min(1.0, static_cast<double>(report.loaded) / static_cast<double>(total)));
    bytesWritten = report.loaded;
    if (!platform::files().append(downloadedfile, report.bytes))
        fail("cannot write " + downloadedfile);
}

void checkUpdate::transferEnded(const std::optional<platform::Failure>& failure)
{
    const auto fault = failure ? std::optional(failure->message) : sizeFault();
    if (fault) {
        fail(theList.filestoDownload[filenum] + ": " + *fault);
        return;
    }
    showProgress(1);
    platform::files().excludeFromBackup(downloadedfile);
    ++filenum;
    fetchNextFile();
}

/// A file cut short, by a proxy or an early close, can come with an honest length of its own. Installed, it would
/// pass for the new version and never be fetched again.
std::optional<std::string> checkUpdate::sizeFault() const
{
    const auto declared = theList.declaredSizeOf(filenum);
    if (!declared || bytesWritten == *declared)
        return std::nullopt;
    return "has " + std::to_string(bytesWritten) + " bytes, not the declared " + std::to_string(*declared);
}

void checkUpdate::cancelDownloads()
{
    finish(CANCELLED);
}

/// Waiting for the disk is the slow half of installing. Done beforehand and off the event thread, it leaves the panel
/// alive, and the old pack whole until the few quick renames that replace it.
void checkUpdate::secureDownloads()
{
    // Every file has come, so installing begins, and the pack goes into place whole: there is nothing left to cancel.
    cancelListener.cancel();
    mainBase::track(swrve::eventNames::Downloded_content);
    const auto syncAll = [names = theList.filestoDownload, &files = platform::files()] {
        return std::all_of(names.begin(), names.end(),
                           [&files](const auto& name) { return files.sync(contentList::temporaryFile(name)); });
    };
    currentStep = platform::inBackground(syncAll, [this](bool b_onDisk) {
        if (b_onDisk)
            install();
        else
            fail("the downloads did not reach the disk");
    });
}

/// Once the install is noted, the downloads are the next launch's to put in place, whatever happens to this run.
void checkUpdate::install()
{
    removeChild(mcProgress);
    if (!packJournal::noteInstall(theList)) {
        fail("the install cannot be noted");
        return;
    }
    b_downloading = false;
    if (!packJournal::takeUp()) {
        fail("the pack cannot be put in place");
        return;
    }
    finish(DONE);
}

void checkUpdate::fail(const std::string& reason)
{
    platform::logError("content pack: " + reason);
    finish(INCOMPLETE);
}

/// The owner lets go of the check from inside the event, so nothing may follow a call of this.
void checkUpdate::finish(resultCode code)
{
    destroy();
    CustomEvent event(FINISHED, code);
    dispatch(event);
}

/// The random query keeps caches on the way from answering with an old file.
std::string checkUpdate::freshAddress(const std::string& name) const
{
    return sourcefolder + name + "?r=" + platform::numberText(platform::system().random());
}

}  // namespace app
