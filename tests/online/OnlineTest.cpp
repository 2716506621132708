#include "online/OnlineTest.h"

#include "app/restoredAtLaunch.h"
#include "app/saveRetrieveDetails.h"
#include "platform/Device.h"
#include "platform/Stores.h"

namespace online {

std::string languagePath(const std::string& language, const std::string& path)
{
    return updateBase + "wobbetupdatefiles/" + language + '/' + path;
}

OfflineTest::~OfflineTest()
{
    OfflineTest::shutDown();
}

void OfflineTest::startBare(const std::string& language)
{
    shutDown();
    host();
    bare = true;
    settings::Language = language;
    app::mainBase::thesaveRetrieveDetails = platform::makeOwned<app::saveRetrieveDetails>();
}

void OfflineTest::shutDown()
{
    if (std::exchange(bare, false))
        app::restoredAtLaunch::restoreAll();
    AppTest::shutDown();
}

Json OfflineTest::record()
{
    host();
    return platform::stores().open("appinfo")["obj"];
}

void OfflineTest::putRecord(const Json& values)
{
    host();
    platform::stores().flush("appinfo", {{"obj", values}});
}

void OnlineTest::startBare(const std::string& language)
{
    OfflineTest::startBare(language);
    settings::theURL = settings::orginaltheURL = config["orginaltheURL"];
    settings::swrveURL = config["swrveURL"];
}

bool OnlineTest::awaitRequests(const std::string& pathEnd, std::size_t count)
{
    return host().runUntil([&] { return services.received(pathEnd).size() >= count; });
}

}  // namespace online
