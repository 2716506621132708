// The information file, which feeds the parent area. This decides which copy of it is in use, refreshes it from the
// update server, and has the terms accepted again when their version rises.
#pragma once

#include "app/crossCell/updater/downloader.h"
#include "app/crossCell/updater/updateManager.h"
#include "platform/Files.h"
#include "platform/Signal.h"

#include <map>
#include <string>

namespace app::playTips {

class playtipsloader final : public crossCell::updater::downloaderCallback, public crossCell::updater::updateCallBack {
public:
    static inline std::string playTipsText;             // the text in use; part of the settings record
    static inline bool b_loaded = false;                // the local copy has been read since the last construction
    static inline bool b_resetStartupVariable = false;  // a newer text was taken in the hidden test mode

    /// Whether the text is an information file in the format of the current language.
    static bool hasKnownFormat(const std::string& text);

    explicit playtipsloader(bool b_packInstalled = false);
    void destroy();

    /// Asks the server for a newer text, in place of a download that is still running.
    void downloadXML();

    /// Gives up a download that is still running; the last good text stays in use.
    void runOutOftimetoLoadedXml(const std::string& message);

    /// Writes the tab page and brings the acceptance of the terms up to date. The owner's method, which is called
    /// before this returns, saves that.
    template <typename Owner>
    void loadContent(Owner* owner, void (Owner::*method)())
    {
        if (b_destroyed)
            return;
        prepareContent();
        (owner->*method)();
    }

    /// The address of the page file of that id; empty when there is none.
    [[nodiscard]] std::string getAssets(const std::string& id) const;
    void clearLoadedImages() { theupdateManager.clearLoadedImages(); }

    void imageDownloaded(const std::string& address, const std::string& id) override;
    void downloadingDone(const std::string& address, const std::string& id, bool b_internal) override;
    void updateDone(const stage::DisplayObjectPtr& picture, const std::string& id,
                    const crossCell::updater::pictureClass& theClass) override;
    void problemError(const std::string& message, const std::string& id) override;

    std::string s_previousXML;  // the last good text

    /// The local copy has been taken: `b_loaded` has just been set.
    platform::Signal<> localCopyRead;

private:
    void readLocalCopy(const platform::File& file);
    void takeLocalCopy(const std::string& text);
    void takeStandIn();
    void startOverFromPackage();
    void readXMLData(double version);
    void prepareContent();
    void applyLicenceRule() const;

    crossCell::updater::downloader thedownloader{*this};
    crossCell::updater::updateManager theupdateManager{*this};
    platform::File infofilename;  // the local copy that `urlLoader` reads
    platform::Handle urlLoader;
    double updatingVersion = 0;
    std::map<std::string, std::string> htmlURLLinks;
    bool b_destroyed = false;
};

}  // namespace app::playTips
