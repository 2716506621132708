// The registry of the app's settings and shared state. Everything reads and writes the fields directly; whoever changes
// one that saveRetrieveDetails keeps calls mainBase::saveData. A version of 1 means that nothing has been downloaded.
// A new field also gets a row in settingsByName.cpp.
#pragma once

#include <cstdint>
#include <string>

namespace app {

struct globalSettings {
    // The build.
    static inline std::string sversion = "5.0";
    static inline std::string Development_build = "alpha 1";
    static inline std::string updateDownloadFolder = "wobbetupdatefiles";  // the edition
    static inline std::string AppID = "mivo_ios";                          // names the advert list
    static inline bool b_showSettings = false;                             // the developer's start screen
    static inline bool g_VideoDownloadFeatureOn = true;                    // the content-pack check
    static inline bool b_disableCrossSells = true;
    static inline bool b_showGesturesInfoPlayTipsPopUps = false;
    static inline bool iPhoneOnly = false;

    // The parents' choices.
    static inline bool BG_Ground_Music_ON = true;
    static inline bool b_MuteAudio = false;  // not kept: sound is on again after every launch
    static inline bool b_showHomeButton = true;
    static inline bool b_showUSLanguage = false;
    static inline std::string UserName = "Child's Name";
    static inline std::string UserNameOrginal = "Child's Name";  // put back for a blank name
    static inline int AcceptLicence = 0;                         // 1 once the terms are accepted
    static inline double licenceVersion = 1;
    static inline bool b_showLienceAgreement = true;

    // The child's age, which advances by itself.
    static inline std::string Age = "6";  // months, 6 to 18
    static inline std::string autoPlay_levels = "auto";
    static inline bool b_glenwickSelected = false;
    static inline std::string theDate;  // of the last advance: month from 0, "_", year

    // Play.
    static inline int timeToPlayIdles = 10;    // seconds
    static inline int timebeforepowerOff = 5;  // minutes
    static inline std::string MODE = "ReadToMe";
    static inline bool b_autoPlay_ReadMode = false;

    // Launches.
    static inline int launchNum = 0;
    static inline bool b_firstTimeStarted = true;
    static inline bool b_LaunchedFromWobbetPlayer = false;
    static inline int b_resetSettingsVersion = 3;
    static inline int b_resetSettingsVersionNewVariable = 1;

    // Language and downloaded content.
    static inline std::string Language;
    static inline std::string LanguageDownloaded;  // whose pack is installed; "ppp" while a change is pending
    static inline double videosVersion = 1;
    static inline double videosVersionDownloaded = 1;
    static inline bool b_forceLoadingFromInsideApp = false;
    static inline double playTipsUpdated = 1;
    static inline bool b_clearPlayTips = true;
    static inline double adUpdated = 1;
    static inline int adRandomNumber = -1;  // the advert shown last

    // The update server, and the hidden test mode that switches to its test base.
    static inline std::string orginaltheURL = "https://updates.wobbet.example/qvoupdate/infant/";
    static inline std::string testURL = "https://test-updates.wobbet.example/qvoupdate/infant/";
    static inline std::string theURL = orginaltheURL;
    static inline bool b_showVersionInfo = false;
    static inline std::string versionAccessCode;  // secret

    // The partner.
    static inline std::string partnerURL = "https://api.partner.example/graphql";
    static inline std::string partnerStagingURL = "https://staging.partner.example/graphql";
    static inline std::string partnerStoreURL = "https://store.partner.example/app";
    static inline std::string vantorVariable = "ok";  // "var_b" and "var_c" choose a dialog
    static inline bool bShowVantor = true;

    // The web.
    static inline std::string siteURL = "https://www.wobbet.example";
    static inline std::string theWebLink = "https://www.wobbet.example/apps";
    static inline std::string probeURL = "https://www.wobbet.example";
    static inline std::string googlePlayURL = "https://play.store.example/";
    static inline std::string amazonStoreURL = "http://amazon.store.example/";

    // Analytics. The keys are secrets.
    static inline bool swrveDoEvents = false;
    static inline bool swrveTestInterval = false;
    static inline bool swrveTestUser = false;
    static inline std::string swrveURL = "https://{appId}.api.analytics.example/1/batch";
    static inline std::uint32_t swrveAppIDiOS = 30053;
    static inline std::string swrveApiKeyiOS;
    static inline std::uint32_t swrveAppIDGoogle = 4784;
    static inline std::string swrveApiKeyGoogle;
    static inline std::uint32_t swrveAppIDAmazon = 4785;
    static inline std::string swrveApiKeyAmazon;

    // Nothing in this edition reads these; the two numbers at the end still travel in the settings record.
    static inline std::string bookToPlay = "menu";
    static inline std::string gameLevelMode = "level1";
    static inline int timeBeforeAnimationWhenClosed = 10;
    static inline bool b_showArrows = true;
    static inline bool fadeonClose = false;
    static inline bool b_NarratorOn = true;
    static inline bool showAnimatingLogo = true;
    static inline bool b_showHotSpots = false;
    static inline bool b_enableTouchClosed = false;
    static inline bool b_Enablecamera = false;
    static inline bool b_showGesturesInfoPlayTips = false;
    static inline double irandLevel3Scene = 0;
    static inline double KindleDeviceModelsForcameraUpdated = 1;
};

}  // namespace app
