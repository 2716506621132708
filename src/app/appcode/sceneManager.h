// Plays one run of a mode: loads each entry of its sequence into layer groups on the canvas, brings it on screen, and
// does what the movies' labels, the child's taps and the device's movements ask. docs/scenes.md has the vocabulary.
#pragma once

#include "app/appcode/audio/backgroundMusic.h"
#include "app/appcode/audio/idleSounds.h"
#include "app/appcode/preload/displayPreloadImage.h"
#include "app/appcode/sceneEntry.h"
#include "app/appcode/tiltAction/detectMoveMovement.h"
#include "app/appcode/transitionloader/loaderCallback.h"
#include "app/appcode/transitionloader/monitorController.h"
#include "app/appcode/transitionloader/transitionManager.h"
#include "platform/Owned.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace app::appcode {

/// After `destroy`, every call does nothing.
class sceneManager final : public transitionloader::monitorController,
                           public transitionloader::loaderCallback,
                           public tiltAction::movementController {
public:
    using layers = transitionloader::layers;
    using swfLayer = transitionloader::swfLayer;
    using groupList = transitionloader::groupList;

    /// Called with "next" or "previous" once the position has moved. It must call `loadSequence` itself.
    using navigationCallback = std::function<void(std::string_view direction)>;

    struct keywordMatch {
        bool found = false;
        std::optional<std::string> cmd;  // what stands in the next square brackets
    };

    /// What a command string or a frame label is read for.
    struct keywordScope {
        layers& group;
        swfLayer* layer;     // none for the start command of an exit layer
        bool play = false;   // the string holds "play"
        bool atEnd = false;  // the movie has reached its last frame
    };

    /// How a keyword relates to the shorter keywords of its table that it contains, and so matches too.
    enum class overlap : std::uint8_t { none, addsTo, replaces };

    /// One row of a vocabulary. Every keyword of a text is looked up first; then the rows that match act, in order.
    struct keyword {
        std::string_view word;
        bool takesArgument = false;  // it acts only with square brackets after it
        overlap withShorter = overlap::none;
        bool atEndOnly = false;
        void (*effect)(sceneManager& manager, const keywordScope& scope, std::string_view argument) = nullptr;
    };

    /// The canvas must not be null.
    sceneManager(mainBase& root, stage::ClipPtr canvas, stage::ClipPtr sparkle, navigationCallback onNavigation = {},
                 std::function<void()> onTransitionComplete = {});
    sceneManager(const sceneManager&) = delete;
    sceneManager& operator=(const sceneManager&) = delete;

    // The run: sceneManager.cpp

    /// Starts loading the first entry of a list that is not empty.
    void createSequence(std::vector<sceneEntry> list, bool slideInAtStart = false);
    /// A request made while an entry loads or slides is dropped.
    void loadNextSeq(bool slide = false);
    void loadPrevSeq(bool slide = false);
    /// Of the entry that was asked for last, on screen yet or not; nothing outside a run.
    [[nodiscard]] std::optional<std::string> getCurrentSeqName() const;
    [[nodiscard]] std::size_t currentIndex() const { return icurrentSwf; }
    [[nodiscard]] bool isRunning() const { return currentActiveScene.has_value(); }
    [[nodiscard]] bool isDestroyed() const { return !mcCanvas; }

    void checkFrame() override;
    void pause(bool paused);
    void destroy();

    void addIDLEMusic(const std::string& path);
    void clearIDLEMusic() { theidleSounds.clearSounds(); }
    void setIDLEMusicToGlobalCounter() { theidleSounds.b_useGlobalCounter = true; }
    void addBGMusic(std::shared_ptr<platform::Sound> sound);
    void startBGMusic(int index = audio::backgroundMusic::selectedSound) { thebackgroundMusic.startMusic(index); }
    void stopBGMusic(bool fade = false) { thebackgroundMusic.stopMusic(fade); }

    /// The engine's own screen grab, apart from the app's curtain.
    static void createPreloadImage(const stage::ClipPtr& scene);
    static void showPreloadImage();
    static void removePreloadImage();
    static inline platform::Owned<preload::displayPreloadImage> thedisplayPreloadImage;

    // Loading and transitions: sceneManagerLoading.cpp

    /// Loads that entry, or else the one at the current position. `track` reports it to the analytics.
    void loadSequence(const sceneEntry* entry = nullptr, bool cut = false, bool track = true);
    void contentLoaded(swfLayer& /*layer*/) override {}
    void contentLoadedLayers(layers& group) override;
    void TransitionCompleted(const groupList& moveIn = {}, const groupList& moveOut = {});

    // Placement: sceneManagerPlacement.cpp

    static void resizeTheLayersObject(const layers& group);

    // What the movies ask: sceneManagerCommands.cpp, after the tables of sceneManagerVocabulary.cpp

    /// The command strings of a description, start and end alike.
    static std::span<const keyword> commandKeywords();
    /// The keywords of a movie's frame labels.
    static std::span<const keyword> labelKeywords();

    /// Finds a keyword anywhere in a text, also inside a longer word.
    static keywordMatch decodeSeq(std::string_view text, std::string_view keyword);
    void monitorLayerCallBack(transitionloader::monitorEvent event, swfLayer& layer, layers& group,
                              const std::optional<std::string>& label) override;

    // What the child does: sceneManagerReactions.cpp

    /// An empty label makes the layer play on.
    void playHotSpot(std::string_view label, swfLayer& layer, bool allLayers = false);
    /// Starts the exit animations, whose ends move the sequence on.
    void gotonextswf(bool exitAll = false);
    void tiltLeft() override;
    void tiltRight() override;
    void notilt() override {}
    void shake() override;
    /// Plays the label on every main layer that has it.
    void playIdleAnimation(std::string_view label);
    void showAnimation(std::string_view /*label*/) {}
    void playSparkleAnimation(const stage::Event& press);
    void resetSparkleAnimation();
    /// A sound heard counts as a tap on the first hot spot of each main layer.
    void goForwardFromWobbetSound();

    bool disableTazzleSensor = false;

private:
    /// One role that a group plays in an entry: the group on screen, its incoming twin, and the slots of an entry that
    /// speak of it.
    struct groupRole {
        transitionloader::swfDescriptionList sceneEntry::*list;
        bool sceneEntry::*drop;  // none for the main group, which every entry replaces
        unsigned pollTurn;       // the groups' labels are read in this order, each frame
        platform::Owned<layers> current;
        platform::Owned<layers> incoming;
    };

    /// The three roles around the main one: background, foreground and on-top.
    std::vector<std::reference_wrapper<groupRole>> scenery();
    /// The roles that the engine names, by their place in `groups`.
    enum namedRole : std::uint8_t { backgroundRole, mainRole, foregroundRole };
    platform::Owned<layers>& layersManager() { return groups[mainRole].current; }
    platform::Owned<layers>& layersManagerInTrans() { return groups[mainRole].incoming; }
    platform::Owned<layers>& theBackground() { return groups[backgroundRole].current; }
    platform::Owned<layers>& theForeground() { return groups[foregroundRole].current; }
    platform::Owned<layers> makeGroup();
    void leaveEntry(transitionloader::transition kind);
    void stopAtExitPose();
    void goToEntry(std::size_t index, std::string_view direction);

    void loadNextGroupOfFirstEntry();
    void firstTimeLoaded();
    void startFirstMainGroup();
    void sceneLoaded();
    void putOnCanvas(const layers& group);
    void promote(platform::Owned<layers>& current, platform::Owned<layers>& incoming);
    void startFirstLayer(layers& group);
    void startMonitoringSwf(layers& group);
    void trackEntry() const;
    /// Whether an entry's group in that role would be loaded: not when the group on screen is the same.
    [[nodiscard]] static bool replaces(const groupRole& role, const transitionloader::swfDescriptionList& list);
    /// A while after an entry has arrived, reads the movies of the next one, which is where most runs go.
    void readNextEntryAhead();

    void sequenceRead(std::string_view commands, layers& group, swfLayer* layer = nullptr, bool atEnd = false);
    void startLayer(layers& group, swfLayer* layer);
    void readLabelSequence(std::string_view label, layers& group, swfLayer& layer);
    void apply(std::span<const keyword> vocabulary, std::string_view text, const keywordScope& scope);

    void reactToMovement(std::string_view layerName);
    bool playMovementVariants(std::string_view layerName);
    void playSparkleAt(stage::Point point);
    /// A manager may be made without a sparkle, and loses it in `destroy`.
    [[nodiscard]] bool hasSparkle() const { return theSparkleAnimation != nullptr; }

    mainBase& theMain;
    stage::ClipPtr mcCanvas;
    stage::ClipPtr theSparkleAnimation;
    navigationCallback callBackFunctionNavagation;
    std::function<void()> callBackFunctionTransitionComplete;

    tiltAction::detectMoveMovement thedetectMovement;
    audio::idleSounds theidleSounds;
    audio::backgroundMusic thebackgroundMusic;

    // These exist while `isRunning`.
    platform::Owned<transitionloader::transitionManager> thetransitionManager;
    /// Every group, in one list that all the walks over groups take; the comments give the groups' established names.
    /// Bottom first, the order of their containers on the canvas; an entry's groups load in this order too.
    std::array<groupRole, 4> groups{{
        {&sceneEntry::backgroundLayers, &sceneEntry::dropBackground, 0},  // theBackground(InTrans)
        {&sceneEntry::mainLayers, nullptr, 2},                            // layersManager(InTrans)
        {&sceneEntry::foregroundLayers, &sceneEntry::dropForeground, 1},  // theForeground(InTrans)
        {&sceneEntry::onTopLayers, &sceneEntry::dropOnTop, 3},            // theForegroundOnTopOnEveryThing(InTrans)
    }};

    std::vector<sceneEntry> arrSwf;
    std::size_t icurrentSwf = 0;
    std::optional<sceneEntry> currentActiveScene;
    transitionloader::transition b_transSlide = transitionloader::transition::cut;
    bool b_isloadingTransiting = false;        // the navigation lock
    bool b_loadedBackgroundFirstTime = false;  // the first entry's groups are loading, one after another
    bool b_OnStartSideIn = false;
    groupList lstMcLoadedAtStart;
    unsigned totalToLoad = 1;  // groups of a later entry
    unsigned currentLoaded = 0;
    std::vector<const swfLayer*> startChain;  // the layers whose start commands are running
    platform::Timer readAheadTimer;
};

}  // namespace app::appcode
