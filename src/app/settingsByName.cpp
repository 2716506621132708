#include "app/settingsByName.h"

#include "app/globalSettings.h"
#include "app/restoredAtLaunch.h"
#include "platform/Json.h"

#include <utility>
#include <variant>

namespace app {

namespace {

using platform::Json;

enum class secrecy { none, secret };

struct setting {
    std::string_view name;
    std::variant<bool*, int*, std::uint32_t*, double*, std::string*> field;
    secrecy kept = secrecy::none;
};

const std::vector<setting> settings{
    {"AcceptLicence", &globalSettings::AcceptLicence},
    {"adRandomNumber", &globalSettings::adRandomNumber},
    {"adUpdated", &globalSettings::adUpdated},
    {"Age", &globalSettings::Age},
    {"amazonStoreURL", &globalSettings::amazonStoreURL},
    {"AppID", &globalSettings::AppID},
    {"autoPlay_levels", &globalSettings::autoPlay_levels},
    {"b_autoPlay_ReadMode", &globalSettings::b_autoPlay_ReadMode},
    {"b_clearPlayTips", &globalSettings::b_clearPlayTips},
    {"b_disableCrossSells", &globalSettings::b_disableCrossSells},
    {"b_Enablecamera", &globalSettings::b_Enablecamera},
    {"b_enableTouchClosed", &globalSettings::b_enableTouchClosed},
    {"b_firstTimeStarted", &globalSettings::b_firstTimeStarted},
    {"b_forceLoadingFromInsideApp", &globalSettings::b_forceLoadingFromInsideApp},
    {"b_glenwickSelected", &globalSettings::b_glenwickSelected},
    {"b_LaunchedFromWobbetPlayer", &globalSettings::b_LaunchedFromWobbetPlayer},
    {"b_MuteAudio", &globalSettings::b_MuteAudio},
    {"b_NarratorOn", &globalSettings::b_NarratorOn},
    {"b_resetSettingsVersion", &globalSettings::b_resetSettingsVersion},
    {"b_resetSettingsVersionNewVariable", &globalSettings::b_resetSettingsVersionNewVariable},
    {"b_showArrows", &globalSettings::b_showArrows},
    {"b_showGesturesInfoPlayTips", &globalSettings::b_showGesturesInfoPlayTips},
    {"b_showGesturesInfoPlayTipsPopUps", &globalSettings::b_showGesturesInfoPlayTipsPopUps},
    {"b_showHomeButton", &globalSettings::b_showHomeButton},
    {"b_showHotSpots", &globalSettings::b_showHotSpots},
    {"b_showLienceAgreement", &globalSettings::b_showLienceAgreement},
    {"b_showSettings", &globalSettings::b_showSettings},
    {"b_showUSLanguage", &globalSettings::b_showUSLanguage},
    {"b_showVersionInfo", &globalSettings::b_showVersionInfo},
    {"BG_Ground_Music_ON", &globalSettings::BG_Ground_Music_ON},
    {"bookToPlay", &globalSettings::bookToPlay},
    {"bShowVantor", &globalSettings::bShowVantor},
    {"Development_build", &globalSettings::Development_build},
    {"fadeonClose", &globalSettings::fadeonClose},
    {"g_VideoDownloadFeatureOn", &globalSettings::g_VideoDownloadFeatureOn},
    {"gameLevelMode", &globalSettings::gameLevelMode},
    {"googlePlayURL", &globalSettings::googlePlayURL},
    {"iPhoneOnly", &globalSettings::iPhoneOnly},
    {"irandLevel3Scene", &globalSettings::irandLevel3Scene},
    {"KindleDeviceModelsForcameraUpdated", &globalSettings::KindleDeviceModelsForcameraUpdated},
    {"Language", &globalSettings::Language},
    {"LanguageDownloaded", &globalSettings::LanguageDownloaded},
    {"launchNum", &globalSettings::launchNum},
    {"licenceVersion", &globalSettings::licenceVersion},
    {"MODE", &globalSettings::MODE},
    {"orginaltheURL", &globalSettings::orginaltheURL},
    {"partnerStagingURL", &globalSettings::partnerStagingURL},
    {"partnerStoreURL", &globalSettings::partnerStoreURL},
    {"partnerURL", &globalSettings::partnerURL},
    {"playTipsUpdated", &globalSettings::playTipsUpdated},
    {"probeURL", &globalSettings::probeURL},
    {"showAnimatingLogo", &globalSettings::showAnimatingLogo},
    {"siteURL", &globalSettings::siteURL},
    {"sversion", &globalSettings::sversion},
    {"swrveApiKeyAmazon", &globalSettings::swrveApiKeyAmazon, secrecy::secret},
    {"swrveApiKeyGoogle", &globalSettings::swrveApiKeyGoogle, secrecy::secret},
    {"swrveApiKeyiOS", &globalSettings::swrveApiKeyiOS, secrecy::secret},
    {"swrveAppIDAmazon", &globalSettings::swrveAppIDAmazon},
    {"swrveAppIDGoogle", &globalSettings::swrveAppIDGoogle},
    {"swrveAppIDiOS", &globalSettings::swrveAppIDiOS},
    {"swrveDoEvents", &globalSettings::swrveDoEvents},
    {"swrveTestInterval", &globalSettings::swrveTestInterval},
    {"swrveTestUser", &globalSettings::swrveTestUser},
    {"swrveURL", &globalSettings::swrveURL},
    {"testURL", &globalSettings::testURL},
    {"theDate", &globalSettings::theDate},
    {"theURL", &globalSettings::theURL},
    {"theWebLink", &globalSettings::theWebLink},
    {"timeBeforeAnimationWhenClosed", &globalSettings::timeBeforeAnimationWhenClosed},
    {"timebeforepowerOff", &globalSettings::timebeforepowerOff},
    {"timeToPlayIdles", &globalSettings::timeToPlayIdles},
    {"updateDownloadFolder", &globalSettings::updateDownloadFolder},
    {"UserName", &globalSettings::UserName},
    {"UserNameOrginal", &globalSettings::UserNameOrginal},
    {"vantorVariable", &globalSettings::vantorVariable},
    {"versionAccessCode", &globalSettings::versionAccessCode, secrecy::secret},
    {"videosVersion", &globalSettings::videosVersion},
    {"videosVersionDownloaded", &globalSettings::videosVersionDownloaded},
};

[[maybe_unused]] const bool allRestoredAtLaunch = [] {
    for (const setting& each : settings)
        std::visit([](auto* field) { [[maybe_unused]] const restoredAtLaunch statics(*field); }, each.field);
    return true;
}();

template <typename T>
bool isOfType(const Json& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value.is_boolean();
    else if constexpr (std::is_same_v<T, std::string>)
        return value.is_string();
    else if constexpr (std::is_same_v<T, double>)
        return value.is_number();
    else if (value.is_number_unsigned())
        return std::in_range<T>(value.get<std::uint64_t>());
    else
        return value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>());
}

bool assign(const setting& target, const Json& value)
{
    const auto assignIfFitting = [&value]<typename T>(T* field) {
        if (isOfType<T>(value))
            value.get_to(*field);
        return isOfType<T>(value);
    };
    return std::visit(assignIfFitting, target.field);
}

}  // namespace

platform::Result<void> applySettings(const Json& config)
{
    if (!config.is_object() && !config.is_null())
        return platform::Failure{"the settings are not a JSON object"};
    for (const auto& member : config.items()) {
        const auto isNamed = [&member](const setting& each) { return each.name == member.key(); };
        const auto found = std::find_if(settings.begin(), settings.end(), isNamed);
        if (found == settings.end())
            return platform::Failure{"unknown setting " + platform::jsonText(member.key())};
        if (!assign(*found, member.value()))
            return platform::Failure{"wrong type for the setting " + platform::jsonText(member.key())};
    }
    // Every launch starts on the production server, wherever that is.
    if (!config.contains("theURL"))
        globalSettings::theURL = globalSettings::orginaltheURL;
    return {};
}

Json publicSettings()
{
    Json values = Json::object();
    for (const setting& each : settings) {
        if (each.kept != secrecy::secret)
            std::visit([&](const auto* field) { values[std::string(each.name)] = *field; }, each.field);
    }
    return values;
}

}  // namespace app
