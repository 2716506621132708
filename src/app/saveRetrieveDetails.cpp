/*
 * Copies settings between static variables and one JSON record in a store. Tables of keys and
 * field pointers drive both directions, so a setting listed there is saved and restored alike.
 * Saving refills the record from the variables and flushes it. Retrieving replaces the record with
 * the stored one and then copies back the values that pass a check on type, format or range.
 */
#include "app/saveRetrieveDetails.h"

#include "app/crossCell/updater/updatingCrossSells.h"
#include "app/globalSettings.h"
#include "app/playTips/playtipsloader.h"
#include "platform/Device.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Stores.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <variant>

namespace app {

namespace {

using crossCell::updater::updatingCrossSells;
using platform::Json;
using playTips::playtipsloader;
using settings = globalSettings;

constexpr const char* STORE_NAME = "appinfo";
constexpr const char* RECORD_PROPERTY = "obj";
constexpr int YOUNGEST_AGE = 6;  // months
constexpr int OLDEST_AGE = 18;

// The pointer's type decides which stored values are accepted. The key is the name in the stored
// record, so changing it cuts a setting off from the value saved under the old name.
struct recordField {
    const char* key;
    std::variant<bool*, int*, double*, std::string*> field;
};

/// These come back as they were stored.
const auto PLAIN_FIELDS = std::to_array<recordField>({
    {"UserName", &settings::UserName},
    {"BG_Ground_Music_ON", &settings::BG_Ground_Music_ON},
    {"b_autoPlay_ReadMode", &settings::b_autoPlay_ReadMode},
    {"b_firstTimeStarted", &settings::b_firstTimeStarted},
    {"b_showHomeButton", &settings::b_showHomeButton},
    {"adRandomNumber", &settings::adRandomNumber},
    {"b_showVersionInfo", &settings::b_showVersionInfo},
    {"launchNum", &settings::launchNum},
    {"Language", &settings::Language},
    {"videosVersion", &settings::videosVersion},
    {"irandLevel3Scene", &settings::irandLevel3Scene},
    {"autoPlay_levels", &settings::autoPlay_levels},
    {"AcceptLicence", &settings::AcceptLicence},
    {"licenceVersion", &settings::licenceVersion},
    {"b_glenwickSelected", &settings::b_glenwickSelected},
    {"theDate", &settings::theDate},
    {"KindleDeviceModelsForcameraUpdated", &settings::KindleDeviceModelsForcameraUpdated},
    {"b_showUSLanguage", &settings::b_showUSLanguage},
    {"b_forceLoadingFromInsideApp", &settings::b_forceLoadingFromInsideApp},
    {"LanguageDownloaded", &settings::LanguageDownloaded},
    {"videosVersionDownloaded", &settings::videosVersionDownloaded},
    {"b_clearPlayTips", &settings::b_clearPlayTips},
    {"b_resetSettingsVersionNewVariable", &settings::b_resetSettingsVersionNewVariable},
    {"vantorVariable", &settings::vantorVariable},
});

/// A cached text comes back, and its version with it, only if its loader would take it.
struct cachedText {
    const char* textKey;
    std::string* text;
    const char* versionKey;
    double* version;
    bool (*hasKnownFormat)(const std::string&);
};

const auto CACHED_TEXTS = std::to_array<cachedText>({
    {"adXmlText", &updatingCrossSells::adXmlText, "adUpdated", &settings::adUpdated,
     &updatingCrossSells::hasKnownFormat},
    {"playTipsText", &playtipsloader::playTipsText, "playTipsUpdated", &settings::playTipsUpdated,
     &playtipsloader::hasKnownFormat},
});

/// Leaves the field alone, and gives false, unless the record has a value of its type.
template <typename Value>
bool restore(const Json& record, const char* key, Value& field)
{
    const auto stored = record.find(key);
    if (stored == record.end())
        return false;
    // The field is converted to JSON just to learn its type. Numbers are compared loosely, because
    // JSON keeps integers and fractions as different types: a stored 2 may fill a double, but the
    // text "2" may not. Other types have to match exactly, so a stored 1 does not fill a bool.
    const Json current = field;
    if (current.is_number() ? !stored->is_number() : stored->type() != current.type())
        return false;
    // Read as a double first, so that `toInt` does the conversion for a number stored with a
    // fraction.
    if constexpr (std::is_same_v<Value, int>)
        field = platform::toInt(stored->get<double>());
    else
        stored->get_to(field);
    return true;
}

void setDataObject(const Json& record)
{
    for (const auto& entry : PLAIN_FIELDS)
        std::visit([&](auto* field) { restore(record, entry.key, *field); }, entry.field);

    // The format of the information text depends on the language, which is in place by now.
    for (const auto& cached : CACHED_TEXTS) {
        // The text is read into a local variable, so a refused one leaves both the cached text and
        // its version alone. Restoring the version by itself would label the text in memory with a
        // version it does not have.
        if (std::string text; restore(record, cached.textKey, text) && cached.hasKnownFormat(text)) {
            *cached.text = text;
            restore(record, cached.versionKey, *cached.version);
        }
    }
    // The age is kept as text and brought into range on the way in: "3" becomes "6" and "24"
    // becomes "18". An age stored as a JSON number is skipped, since the type differs.
    if (std::string age; restore(record, "Age", age))
        settings::Age = std::to_string(std::clamp(platform::toInt(platform::toNumber(age)), YOUNGEST_AGE, OLDEST_AGE));
    // The higher marker wins, so an old record cannot lower it: 4 in memory and 2 in the record
    // give 4.
    if (int marker = 0; restore(record, "b_resetSettingsVersion", marker))
        settings::b_resetSettingsVersion = std::max(settings::b_resetSettingsVersion, marker);
}

// The age and the marker stand outside the tables because restoring them takes more than a copy. A
// setting handled this way needs a line here as well as in `setDataObject`.
void getDataObject(Json& record)
{
    record["Age"] = settings::Age;
    record["b_resetSettingsVersion"] = settings::b_resetSettingsVersion;
    for (const auto& entry : PLAIN_FIELDS)
        std::visit([&](const auto* field) { record[entry.key] = *field; }, entry.field);
    for (const auto& cached : CACHED_TEXTS) {
        record[cached.textKey] = *cached.text;
        record[cached.versionKey] = *cached.version;
    }
}

}  // namespace

saveRetrieveDetails::saveRetrieveDetails()
    : theDataObject(Json::object())
{
    platform::stores().excludeFromBackup();
    getDataObject(theDataObject);
}

bool saveRetrieveDetails::saveDetails()
{
    // The record is only a snapshot, so it has to be refilled here for changes made since the last
    // save to reach the store.
    getDataObject(theDataObject);
    const bool b_saved = platform::stores().flush(STORE_NAME, {{RECORD_PROPERTY, theDataObject}});
    if (!b_saved)
        platform::logError("error saving data");
    return b_saved;
}

void saveRetrieveDetails::retrieveDetails()
{
    Json stored = platform::stores().open(STORE_NAME)[RECORD_PROPERTY];
    // Before the first save there is no object under the property. The settings then keep their
    // values, and the record stays as the constructor filled it.
    if (const bool nothingSavedYet = !stored.is_object(); nothingSavedYet)
        return;
    // The stored record is taken over whole, which is how keys unknown to this code survive the
    // next save. A value that is refused below also stays in it until that save writes the current
    // setting over it.
    theDataObject = std::move(stored);
    setDataObject(theDataObject);
}

}  // namespace app
