// Loads one interface movie, parks its clips, and while monitoring is on turns the labels they reach into calls.
//
// A label is an optional jump-target name followed by calls: "opened_custom:settingsOpened()". Only its first call may
// be a "flash:" one, and must then begin the label.
#pragma once

#include "app/appcodePackage/swfLoader/labelOperations.h"
#include "platform/Owned.h"
#include "stage/MovieClip.h"

namespace app::appcodePackage::swfLoader {

class loaderSwfCallback;
class nestedMovieClips;

/// The jump targets of a clip.
using labelTable = std::vector<stage::FrameLabel>;

class swfLayer {
public:
    static constexpr int noFrame = -1;

    swfLayer();
    swfLayer(const swfLayer&) = delete;
    swfLayer& operator=(const swfLayer&) = delete;

    static labelTable filterOutLabelsGlobal(const stage::MovieClip& clip);
    void filterOutLabels(const stage::MovieClip& clip) { theLabels = filterOutLabelsGlobal(clip); }

    void monitorLayer(bool on = true) { b_isMonitoring = on && !b_destroyed; }
    void checkLabel();
    /// One poll whether or not monitoring is on; it is put back afterwards.
    void forceCheckLabel();

    /// The receiver must outlive this loader.
    void loadLayer(const std::string& path, loaderSwfCallback& receiver);

    /// Parks the clip and its child clips at frame 1, and registers those.
    void removeMouseEvents(stage::MovieClip& clip);
    stage::ClipPtr addNestedMovieClip(const std::string& name, bool park = true);

    void clearloaderAndDisplay();
    /// Unloads the movie after a short while, and with `again` once more after that.
    void timeoutClear(bool again = false);
    void unloadtheLoader();

    static std::vector<parsedLabelCall> parseLabels(const std::string& label);
    static void callFunction(const labelOperations& target, const std::string& name,
                             const std::vector<labelArgument>& arguments);

    void playMC(const optionalText& label = {}, const optionalText& nestedName = {});
    void stopMC(const optionalText& label = {}, const optionalText& nestedName = {});

    /// A number means that frame. `noFrame` for a name that the table lacks.
    static int returnLabelFrame(const std::string& label, const labelTable& table);

    /// Plays or stops a clip: at the label, if one is given, and not at all if the table lacks it.
    static void drive(stage::MovieClip& clip, bool play, const optionalText& label, const labelTable& table);

    /// Whether the clip's frame has a label other than `last`, which it then becomes.
    static bool reachedNewLabel(const stage::MovieClip& clip, optionalText& last);

    void pause(bool paused);
    void stopAll();
    void destroy();
    /// The movie has loaded, and has not been unloaded since.
    [[nodiscard]] bool hasMovie() const { return thismc != nullptr; }

    labelOperations operations;  // what "flash:" calls reach
    stage::ClipPtr thismc;
    bool b_loading = false;

private:
    void loadCompleted(stage::ClipPtr movie);
    void driveRoot(bool play, const optionalText& label);

    platform::Handle theloader;
    loaderSwfCallback* theloaderCallback = nullptr;
    platform::Owned<nestedMovieClips> thenestedMovieClips;
    labelTable theLabels;
    optionalText preLabel;
    int loadsInChain = 0;  // while a movie arrives: it, and those before it that each loaded the next on arriving
    bool isplaying = false;
    bool b_isMonitoring = false;
    bool b_polling = false;
    bool b_destroyed = false;
};

}  // namespace app::appcodePackage::swfLoader
