#include "online/OnlineTest.h"

namespace online {
namespace {

class PartnerFlag : public OnlineTest {
protected:
    support::ReceivedRequest launchAndAsk()
    {
        const auto before = services.received("/graphql").size();
        launch();
        EXPECT_TRUE(awaitRequests("/graphql", before + 1));
        host().awaitAnswers();
        return services.received("/graphql").at(before);
    }
};

TEST_F(PartnerFlag, IsAskedForOnceAndKeptToFiveCharacters)
{
    services.setPartnerFlag("var_b and more");
    const auto request = launchAndAsk();
    EXPECT_EQ(request.path, "/graphql");
    EXPECT_EQ(request.contentType, "application/json");
    EXPECT_EQ(request.body,
              R"json({"operationName":"myQuery","query":"query myQuery($assetSize: String) )json"
              R"json({orrivaneappdeprecationand(assetSize: $assetSize)}","variables":{"assetSize":"x2"}})json");
    EXPECT_EQ(record()["vantorVariable"], "var_b");

    host().suspend();  // during the logo, so the start-up begins again
    host().resume();
    awaitMenu();
    EXPECT_EQ(services.received("/graphql").size(), 1U);
}

TEST_F(PartnerFlag, AnAnswerWithoutOneChangesNothing)
{
    putRecord({{"vantorVariable", "var_c"}});
    for (const char* answer : {"<html>", "[]", R"({"data":null})", R"({"data":[1]})",
                               R"({"data":{"orrivaneappdeprecationand":{"response":7}}})"}) {
        services.answerWith("/graphql", answer);
        launchAndAsk();
        EXPECT_EQ(record()["vantorVariable"], "var_c") << answer;
    }
    services.failWith("/graphql", 503);
    launchAndAsk();
    EXPECT_TRUE(logged("json error"));
    EXPECT_EQ(settings::vantorVariable, "var_c");
}

TEST_F(PartnerFlag, OnlyTheExactWordSelectsStaging)
{
    putPackaged("assets/build.txt", "staging");
    EXPECT_EQ(launchAndAsk().path, "/test/graphql");
    putPackaged("assets/build.txt", "staging\n");
    EXPECT_EQ(launchAndAsk().path, "/graphql");
    removePackaged("assets/build.txt");
    EXPECT_EQ(launchAndAsk().path, "/graphql");
}

}  // namespace
}  // namespace online
