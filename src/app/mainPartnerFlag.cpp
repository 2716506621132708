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

void ioErrorHandler(const std::string& reason)
{
    platform::logDebug("json error: " + reason);
}

void loadJson(const std::string& answer)
{
    const platform::Json::json_pointer response("/data/orrivaneappdeprecationand/response");
    const auto json = platform::parseJson(answer);
    // An answer of another shape leaves the flag as it was, and the debug output says so.
    if (const bool hasFlag = json && json->contains(response) && json->at(response).is_string(); !hasFlag) {
        ioErrorHandler(json ? "no flag in the answer" : json.error());
        return;
    }
    globalSettings::vantorVariable = platform::firstCharacters(json->at(response).get<std::string>(), FLAG_LENGTH);
    mainBase::saveData();
}

}  // namespace

void main::readTextFile()
{
    partnerRequest = platform::readInBackground(platform::packageFile("assets/build.txt"), [this](const auto& text) {
        if (text)
            txtLoaded(*text);
        else
            txtLoaderError(text.error());
    });
}

void main::txtLoaded(const std::string& text)
{
    loadJsonData(text == "staging" ? globalSettings::partnerStagingURL : globalSettings::partnerURL);
}

void main::txtLoaderError(const std::string& reason)
{
    platform::logDebug(reason);
    loadJsonData(globalSettings::partnerURL);
}

void main::loadJsonData(const std::string& jsonFilePath)
{
    const platform::HttpRequest request{jsonFilePath, REQUEST_BODY, {{"Content-Type", "application/json"}}};
    partnerRequest = platform::http().fetch(request, [](const auto& answer) {
        if (answer)
            loadJson(*answer);
        else
            ioErrorHandler(answer.error());
    });
}

}  // namespace app
