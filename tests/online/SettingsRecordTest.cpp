#include "online/OnlineTest.h"

#include "app/crossCell/updater/updatingCrossSells.h"
#include "app/playTips/playtipsloader.h"
#include "app/settingsByName.h"

namespace online {
namespace {

class SettingsRecord : public OfflineTest {
protected:
    /// What a new process makes of that record.
    Json restored(const Json& values)
    {
        startBare("");
        putRecord(values);
        app::mainBase::loadData();
        app::mainBase::saveData();
        return record();
    }
};

std::string textOfFormat(int format)
{
    return "<x xmlFormatVersion=\"" + std::to_string(format) + "\"/>";
}

TEST_F(SettingsRecord, EveryKeyComesBackAndOneOfTheWrongTypeIsSkipped)
{
    const Json defaults = restored(Json::object());
    ASSERT_EQ(defaults.size(), 30U);

    Json changed;
    Json wrong;
    for (const auto& item : defaults.items()) {
        const Json& value = item.value();
        changed[item.key()] = value.is_boolean() ? Json(value == false) : value.is_number() ? Json(12) : Json("12");
        wrong[item.key()] = value.is_string() ? Json(12) : Json("12");
    }
    changed["adXmlText"] = changed["playTipsText"] = textOfFormat(2);
    EXPECT_EQ(restored(changed), changed);
    EXPECT_EQ(restored(wrong), defaults);
    EXPECT_EQ(restored("no object"), defaults);

    // A key of a newer build's record is written back with it.
    EXPECT_EQ(restored({{"UserName", "Ada"}, {"fromANewerBuild", {1, 2}}})["fromANewerBuild"], Json({1, 2}));
}

TEST_F(SettingsRecord, KeepsTheAgeAndTheResetMarkerInRange)
{
    for (const auto& [age, kept] : {std::pair("30", "18"), {"2", "6"}, {"9.7", "9"}, {"old", "6"}})
        EXPECT_EQ(restored({{"Age", age}})["Age"], kept);
    EXPECT_EQ(restored({{"b_resetSettingsVersion", 2}})["b_resetSettingsVersion"], 3);
}

TEST_F(SettingsRecord, ACachedTextAndItsVersionComeBackOnlyInAKnownFormat)
{
    const std::vector<std::tuple<std::string, std::string, int, int>> cases{
        {"us", textOfFormat(3), 7, 1},
        {"us", textOfFormat(2), 1, 7},
        {"qe", textOfFormat(2), 7, 7},
        {"qe", textOfFormat(3), 1, 1},
        {"qe", "<x xmlFormatVersion=\"2\">", 1, 1},
    };
    for (const auto& [language, text, informationVersion, advertVersion] : cases) {
        restored({{"Language", language},
                  {"playTipsText", text},
                  {"playTipsUpdated", 7},
                  {"adXmlText", text},
                  {"adUpdated", 7}});
        EXPECT_EQ(settings::playTipsUpdated, informationVersion) << language << text;
        EXPECT_EQ(app::playTips::playtipsloader::playTipsText, informationVersion == 7 ? text : "");
        EXPECT_EQ(settings::adUpdated, advertVersion) << language << text;
        EXPECT_EQ(app::crossCell::updater::updatingCrossSells::adXmlText, advertVersion == 7 ? text : "");
    }
}

TEST_F(SettingsRecord, ANewBuildAsksForTheTermsOnce)
{
    putRecord({{"AcceptLicence", 1}, {"b_resetSettingsVersion", 2}});
    launch();
    EXPECT_EQ(record()["AcceptLicence"], 0);
    EXPECT_EQ(record()["b_resetSettingsVersion"], 4);
    EXPECT_EQ(record()["b_resetSettingsVersionNewVariable"], 2);

    settings::AcceptLicence = 1;
    app::mainBase::saveData();
    launch();
    EXPECT_EQ(settings::AcceptLicence, 1);
}

// A publisher learns from the README what each setting of a configuration file does, or that the record replaces it:
// a new setting without a word there fails here.
TEST_F(SettingsRecord, ThePublishersTablesAccountForEverySetting)
{
    const std::string readme = support::readFile(SOURCE_FOLDER "/README.md").value_or("");
    const std::size_t start = readme.find("\n## What a publisher supplies\n");
    ASSERT_NE(start, std::string::npos);
    const std::string tables = readme.substr(start, readme.find("\n## ", start + 1) - start);
    const Json kept = restored(Json::object());
    const Json settable = app::publicSettings();
    for (const auto& item : settable.items()) {
        const bool named = tables.find('`' + item.key() + '`') != std::string::npos;
        EXPECT_TRUE(named || kept.contains(item.key())) << item.key();
    }
}

}  // namespace
}  // namespace online
