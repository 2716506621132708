#include "online/OnlineTest.h"

#include "app/swrve/Swrve.h"
#include "app/swrve/deviceProperties.h"
#include "platform/Device.h"
#include "platform/Stores.h"
#include "support/SilentHost.h"

namespace online {
namespace {

using app::swrve::Swrve;
using testing::ElementsAre;
using Names = std::vector<std::string>;

class Analytics : public OnlineTest {
protected:
    Swrve& start(bool testUser = false)
    {
        startBare();
        app::mainBase::swrveTracker = platform::makeOwned<Swrve>(4784, key, false, testUser);
        return *app::mainBase::swrveTracker;
    }

    void runUntilSecond(int second) { host().run(std::chrono::seconds(second) - platform::now()); }

    /// The batches that the service has accepted.
    std::vector<Json> batches()
    {
        host().awaitAnswers();
        std::vector<Json> accepted;
        for (const auto& request : services.received("/1/batch")) {
            if (request.status == 200)
                accepted.push_back(Json::parse(request.body));
        }
        return accepted;
    }

    /// For each of them, its entries by name or else by type.
    std::vector<Names> delivered()
    {
        std::vector<Names> all;
        for (const auto& batch : batches()) {
            all.emplace_back();
            for (const auto& entry : batch["data"])
                all.back().push_back(entry.value("name", entry["type"]));
        }
        return all;
    }

    Names deliveredInAll()
    {
        Names all;
        for (const auto& batch : delivered())
            all.insert(all.end(), batch.begin(), batch.end());
        return all;
    }

    std::string key = config["swrveApiKeyGoogle"];
};

TEST_F(Analytics, TheAppReportsOnlyWhenSwitchedOn)
{
    launchToMenu();
    host().suspend();
    host().resume();
    EXPECT_THAT(services.received("/1/batch"), testing::IsEmpty());
    EXPECT_THAT(platform::stores().open("swrveQueue"), testing::IsEmpty());

    setup.language = "en-GB";
    config["swrveDoEvents"] = config["swrveTestInterval"] = true;
    launchToMenu();
    host().awaitAnswers();
    host().run(6s);
    EXPECT_THAT(deliveredInAll(), testing::IsSupersetOf({"session_start", "user", "Language", "Downloded_content"}));
    EXPECT_THAT(deliveredInAll(), testing::Not(testing::Contains("Internet_error")));

    const support::SilentHost gone(support::SilentHost::Kind::refuses);
    config["orginaltheURL"] = gone.url(updateBase);
    launchToMenu();
    host().awaitAnswers();
    host().run(6s);
    EXPECT_THAT(deliveredInAll(), testing::Contains("Internet_error"));
}

TEST_F(Analytics, ABatchHasTheFormThatTheServiceWants)
{
    auto& client = start();
    const auto time = platform::sinceEpoch().count();
    client.customEvent("plain");
    client.customEvent("pageInteraction", {{"MODE", "Level 1"}, {"animation", 3}});
    host().awaitAnswers();
    runUntilSecond(59);
    EXPECT_EQ(batches().size(), 1U);
    runUntilSecond(60);
    EXPECT_THAT(delivered(), ElementsAre(Names{"session_start"}, Names{"user", "plain", "pageInteraction"}));

    const auto batch = batches().at(1);
    EXPECT_EQ(services.received("/analytics/4784/1/batch").at(1).contentType, "application/json");
    EXPECT_THAT(batch["user"].get<std::string>(), testing::MatchesRegex("[0-9a-f]{24}"));
    EXPECT_EQ(batch["app_version"], platform::system().facts().appVersion);
    EXPECT_EQ(batch["data"][0]["attributes"], app::swrve::deviceProperties());
    EXPECT_EQ(batch["data"][1], Json({{"type", "event"}, {"name", "plain"}, {"time", time}}));
    EXPECT_EQ(batch["data"][2]["payload"], Json({{"MODE", "Level 1"}, {"animation", 3}}));
}

TEST_F(Analytics, AnyAnswerTakesABatchButAFailedRequestLeavesItForTheNextStartAndNoSecretIsLogged)
{
    services.failWith("/1/batch", 400);
    start();
    host().awaitAnswers();
    services.cutAfter("/1/batch", 1);
    runUntilSecond(60);
    host().awaitAnswers();
    host().quit();
    const auto sent = services.received("/1/batch");
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent.front().status, 400);
    EXPECT_FALSE(logged(key) || logged(Json::parse(sent.back().body)["session_token"].get<std::string>()));

    services.behave();
    start();
    EXPECT_THAT(delivered().back(), ElementsAre("user", "session_end", "session_start"));
}

TEST_F(Analytics, OnlyALongBreakEndsTheSessionAndNoEntryIsLostOrRepeated)
{
    auto& client = start();
    host().suspend();  // while the first batch is on its way
    client.customEvent("meanwhile");
    host().run(29s);
    host().resume();
    host().awaitAnswers();
    host().suspend();
    host().run(31s);
    host().resume();
    host().run(60s);
    host().awaitAnswers();

    start();  // after a kill
    EXPECT_THAT(delivered(), ElementsAre(Names{"session_start"}, Names{"user", "meanwhile"}, Names{"session_end"},
                                         Names{"session_start"}, Names{"session_start"}));
}

TEST_F(Analytics, TheUserIdIsKeptUnlessItIsTheTestUsers)
{
    host();
    platform::stores().flush("swrveQueue", {{"eventQueue", {1, {"event"}, {1, 2, 3, 4, 5}}}, {"userID", 7}});
    Names users;
    for (const bool testUser : {true, false, false}) {
        start(testUser);
        users.push_back(batches().at(users.size())["user"]);
    }
    EXPECT_EQ(delivered().front(), Names{"session_start"}) << "nothing of a damaged store is sent";
    EXPECT_THAT(users, ElementsAre("1234567", testing::SizeIs(24), users[1]));
}

using DeviceProperties = OfflineTest;

TEST_F(DeviceProperties, CarryTheNamesOfTheServiceAndComeFromTheBuildFileOnAndroidAndFromTheOsTextOnIos)
{
    const auto described = [this](const std::string& manufacturer, const std::string& locale) {
        setup.adjustFacts = [=](platform::DeviceFacts& facts) {
            facts.manufacturer = manufacturer;
            facts.os = "iPhone OS 9.3 iPad4,1";
            facts.languages = {"fr-CA", "en-US"};
            facts.locale = locale;
            facts.screenWidth = 768;
            facts.screenHeight = 1024;
            facts.screenDpi = 132;
            facts.appVersion = "5.0.1";
        };
        startBare();
        return app::swrve::deviceProperties();
    };
    const auto everywhere = [](const std::string& region, const Json& more = Json::object()) {
        Json properties{{"swrve.language", "fr-CA"},   {"swrve.service_dpi", 132},      {"swrve.device_width", 768},
                        {"swrve.device_height", 1024}, {"swrve.device_region", region}, {"app_version", "5.0.1"}};
        properties.update(more);
        return properties;
    };
    EXPECT_EQ(described("Android-style desktop", "de-AT"), everywhere("at")) << "without a build file";

    setup.buildProperties = "ro.product.model.x=no\nro.product.model=Tab=1\r\nnet.bt.name=Android\n"
                            "ro.build.version.release=9\nro.product.brand=Acme";
    EXPECT_EQ(described("Android-style desktop", "de-AT"), everywhere("at", {{"swrve.os", "Android"},
                                                                             {"swrve.os_version", "Android 9"},
                                                                             {"swrve.device_name", "Acme Tab=1"}}));
    EXPECT_EQ(
        described("iOS", "en"),
        everywhere("", {{"swrve.os", "iPhone OS"}, {"swrve.os_version", "9.3"}, {"swrve.device_name", "iPad4,1"}}));
    EXPECT_EQ(described("Desktop", "en-US"), everywhere("us")) << "neither Android nor iOS";
}

}  // namespace
}  // namespace online
