// Asks the partner's service which variant of the partner dialog to show. Nothing waits for the answer.
#include "app/main.h"

#include "app/globalSettings.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace app {

namespace {

constexpr const char* REQUEST_BODY =
    R"json({"operationName":"myQuery",)json"
    R"json("query":"query myQuery($assetSize: String) {orrivaneappdeprecationand(assetSize: $assetSize)}",)json"
    R"json("variables":{"assetSize":"x2"}})json";
constexpr std::size_t FLAG_LENGTH = 5;  // characters

void loadJson(const platform::Result<std::string>& answer)
{
    if (!answer) {
        platform::logDebug("json error: " + answer.error());
        return;
    }
    const platform::Json::json_pointer response("/data/orrivaneappdeprecationand/response");
    const auto json = platform::parseJson(*answer);
    if (!json || !json->contains(response) || !json->at(response).is_string())
        return;
    globalSettings::vantorVariable = platform::firstCharacters(json->at(response).get<std::string>(), FLAG_LENGTH);
    mainBase::saveData();
}

}  // namespace

void main::readTextFile()
{
    partnerRequest = platform::readInBackground(platform::packageFile("assets/build.txt"), [this](const auto& text) {
        if (!text)
            platform::logDebug(text.error());
        loadJsonData(text && *text == "staging" ? globalSettings::partnerStagingURL : globalSettings::partnerURL);
    });
}

void main::loadJsonData(const std::string& jsonFilePath)
{
    partnerRequest =
        platform::http().fetch({jsonFilePath, REQUEST_BODY, {{"Content-Type", "application/json"}}}, loadJson);
}

}  // namespace app
