// A scene layer: one movie of a scene. It loads the movie, plays it by its labels, and turns taps on its hot spots into
// labels for the scene manager. docs/scenes.md has the names of hot spots.
#pragma once

#include "app/appcode/transitionloader/loaderCallback.h"
#include "app/appcode/transitionloader/navbutton.h"
#include "app/appcode/transitionloader/swfDescription.h"
#include "platform/Owned.h"

namespace app::appcode {
class sceneManager;
}

namespace app::appcode::transitionloader {

class swfLayer {
public:
    /// Shared by the counting hot spots of all layers; every entry starts it at 0.
    static inline int g_globalCountHotSpot = 0;

    void setLayers(layers& group) { thelayers = &group; }
    /// A movie that cannot be loaded is logged, and the callback never hears of the layer.
    void loadLayer(const swfDescription& description, loaderCallback& callback);

    /// The movie's root clip; null until it has loaded.
    [[nodiscard]] const stage::ClipPtr& mc() const { return movie; }
    [[nodiscard]] bool isLoaded() const { return movie != nullptr; }
    [[nodiscard]] const std::string& name() const { return theswfDescription.name; }
    void setVisible(bool visible);

    /// Without a label the movie plays on where it stands; so it does for one that it lacks, if `playIfMissing`.
    void layer_gotoAndPlay(std::string_view label = {}, bool playIfMissing = true);
    /// Without that label the movie stops where it stands. "exit" stands for the exit of the item last played.
    void layer_gotoAndStop(std::string_view label = {});
    void park() { layer_gotoAndStop("1"); }
    void rewind() { layer_gotoAndPlay("1"); }
    void pause(bool paused);

    /// The label to play for that movement, taking numbered variants in turn; empty when the movie has none.
    std::string doSlide_ShakeMovement(bool right, bool left, bool shake);

    /// Arms or disarms the hot spots, and opens the lock if this layer holds it. Does nothing while another does.
    void addEvents(bool arm, sceneManager* manager = nullptr);
    void buttonCallBack(navbutton& button, stage::Event* event);
    /// Taps the first hot spot; false when that is not armed.
    bool callHotSpotFromAudioSensor();
    void resetGlobalHotSpotCounter();

    void clearloaderAndDisplay();
    void destroy();

    swfDescription theswfDescription;
    bool b_loading = false;  // from the start of a load until the movie is in
    int preFrame = 0;        // what the group's monitor saw last
    std::optional<std::string> preLabel;

private:
    struct hotSpotRecord {
        std::string name;
        std::vector<std::string> list;  // the labels that it plays in turn
        int item = 0;                   // the next of them
        platform::Owned<navbutton> button;
        bool dontremoveEvents = false;  // of the scene kind, which behaves as a plain one
        bool globalCount = false;       // the label follows the global counter
        bool DontCount = false;         // which this hot spot does not advance
        bool b_itemanimation = false;
        bool b_calledAllLayerHotspots = false;
    };

    enum class lock { free, held, heldByAnother };

    void prepare(stage::ClipPtr loaded);

    // swfLayerHotSpots.cpp
    void goThroughHotspots();
    void parseHotLst(const stage::ClipPtr& child);
    void addHotSpot(const stage::ClipPtr& child);
    void addEventForStarAnimation(bool on = true);
    void playtheSparkleAnimation(const stage::Event& press);
    void armHotSpots(bool arm);
    void tapHotSpot(const navbutton& button);
    void playNextLabel(hotSpotRecord& hotSpot);
    void globalCounterSetFrameHotSpot();
    void closeLock();
    void openLock(bool arm);

    platform::Handle theloader;
    stage::ClipPtr movie;
    loaderCallback* theloaderCallback = nullptr;
    sceneManager* thesceneManager = nullptr;
    layers* thelayers = nullptr;
    /// Taps go to the manager that armed the layer first; none before that, and none after `destroy`.
    [[nodiscard]] bool hasBeenArmed() const { return thesceneManager != nullptr; }
    /// A layer belongs to the group that loads it, until `destroy`.
    [[nodiscard]] bool belongsToAGroup() const { return thelayers != nullptr; }
    bool isplaying = false;      // it was last told to play
    bool b_EventsAdded = false;  // kept only for a layer with `whatToDoWhenClicked`
    std::vector<hotSpotRecord> lsthotspots;
    lock playAnimation = lock::free;
    std::string icntItem;     // the suffix of the exit, tilt and shake labels
    unsigned slideRight = 1;  // the numbered variants to try next
    unsigned slideLeft = 1;
    unsigned slideShake = 1;
    stage::ClipPtr theSparkleAnimation;  // a child whose presses sparkle
    platform::Handle sparkleListener;
};

}  // namespace app::appcode::transitionloader
