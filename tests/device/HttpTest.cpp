// The real HTTP client against the local services.
#include "platform/Http.h"
#include "platform/Device.h"
#include "support/HostTest.h"
#include "support/Services.h"
#include "support/SilentHost.h"

namespace {

using platform::Failure;
using testing::HasSubstr;

std::string numberedLines(int count)
{
    std::string text;
    for (int line = 0; line < count; ++line)
        text += std::to_string(line) + '\n';
    return text;
}

class Http : public support::HostTest {
protected:
    Http() { setup.caFile = services.caFile(); }

    platform::Result<std::string> fetch(const platform::HttpRequest& request)
    {
        host();
        std::optional<platform::Result<std::string>> answer;
        const auto handle = platform::http().fetch(request, [&](auto result) { answer = std::move(result); });
        EXPECT_FALSE(answer) << "answered from inside the call";
        EXPECT_TRUE(host().runUntil([&] { return answer.has_value(); }));
        EXPECT_FALSE(handle);
        return answer.value_or(Failure{});
    }

    bool isReachable(const std::string& url)
    {
        host();
        std::optional<bool> answer;
        const auto handle = platform::http().probe(url, [&](bool reachable) { answer = reachable; });
        EXPECT_TRUE(!answer && host().runUntil([&] { return answer.has_value(); }));
        return answer.value_or(false);
    }

    support::Services services;
};

TEST_F(Http, StreamsALargeAnswerInOrderAndInPieces)
{
    const std::string body = numberedLines(1'000'000);
    services.put("/large", body);
    host();

    std::string received;
    bool ended = false;
    const auto onProgress = [&](const platform::HttpProgress& progress) {
        received += progress.bytes;
        EXPECT_LT(progress.bytes.size(), body.size() / 4);
        EXPECT_EQ(progress.loaded, received.size());
        EXPECT_EQ(progress.total, body.size());
    };
    const auto onEnd = [&](const std::optional<Failure>& failure) { ended = !failure; };
    const auto handle = platform::http().stream({services.url("/large")}, {onProgress, onEnd});

    ASSERT_TRUE(host().runUntil([&] { return ended; }));
    EXPECT_TRUE(received == body);
}

TEST_F(Http, PostsItsBodyWithItsHeaders)
{
    services.answerWith("/graphql", "answer");
    const auto answer = fetch({services.url("/graphql"), R"({"a":1})", {{"Content-Type", "application/json"}}});

    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(*answer, "answer");
    const auto request = services.received("/graphql").at(0);
    EXPECT_EQ(request.method + ' ' + request.contentType + ' ' + request.body, R"(POST application/json {"a":1})");
}

TEST_F(Http, SendsNoHeadersOfItsOwn)
{
    services.answerWith("/plain", "answer");
    ASSERT_TRUE(fetch({services.url("/plain")}));
    EXPECT_THAT(services.received("/plain").at(0).headers, testing::ElementsAre("Accept", "Host"));
}

TEST_F(Http, AnErrorStatusABodyCutShortAndAClosedPortAreFailures)
{
    services.put("/cut", numberedLines(1000));
    services.cutAfter("/cut", 100);
    services.failWith("/broken", 500);

    EXPECT_THAT(fetch({services.url("/missing")}).error(), HasSubstr("404"));
    EXPECT_THAT(fetch({services.url("/broken")}).error(), HasSubstr("500"));
    EXPECT_FALSE(fetch({services.url("/cut")}));
    EXPECT_EQ(*fetch({.url = services.url("/broken"), .acceptsAnyStatus = true}), "Status 500\n");
    EXPECT_FALSE(fetch({.url = services.url("/cut"), .acceptsAnyStatus = true}));

    services.stop();
    EXPECT_FALSE(fetch({services.url("/cut")}));
}

TEST_F(Http, AProbeOnlyConnects)
{
    const support::SilentHost silent(support::SilentHost::Kind::accepts);
    EXPECT_TRUE(isReachable(silent.url()));
    EXPECT_TRUE(isReachable(services.url("/missing")));
    shutDown();
    setup.caFile.clear();
    EXPECT_TRUE(isReachable(services.url())) << "no certificate is looked at";
    EXPECT_THAT(services.received(), testing::IsEmpty());

    const support::SilentHost gone(support::SilentHost::Kind::refuses);
    EXPECT_FALSE(isReachable(gone.url()));
}

TEST_F(Http, RefusesACertificateOfAnUnknownAuthority)
{
    services.put("/page", "text");
    const support::Services stranger;
    for (const std::string& caFile : {std::string(), stranger.caFile()}) {
        shutDown();
        setup.caFile = caFile;
        EXPECT_THAT(fetch({services.url("/page")}).error(), HasSubstr("certificate"));
    }
    EXPECT_THAT(services.received(), testing::IsEmpty());
}

TEST_F(Http, FollowsARedirectOnlyToAnotherSafeAddress)
{
    services.put("/new", "moved here");
    services.redirect("/old", "/new");
    const auto answer = fetch({services.url("/old")});
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(*answer, "moved here");

    const support::Services stranger;
    const std::pair<std::string, std::string> refusals[] = {
        {"http://127.0.0.1:1/new", "Protocol"},
        {"file://" + services.caFile(), "Protocol"},
        {stranger.url("/new"), "certificate"},
        {"/old", "redirects"},
    };
    for (const auto& [address, reason] : refusals) {
        services.redirect("/old", address);
        EXPECT_THAT(fetch({services.url("/old")}).error(), HasSubstr(reason)) << address;
    }
}

TEST_F(Http, AsksOnlyForWebAddressesAndNeverForAReservedHost)
{
    host();
    for (const char* url : {"", "file:///etc/passwd", "ftp://127.0.0.1/x", "data:,x", "https://", "http://[", "/x"}) {
        EXPECT_FALSE(platform::http().fetch({url}, [](const auto&) { ADD_FAILURE(); })) << url;
        EXPECT_FALSE(isReachable(url)) << url;
    }
    EXPECT_THAT(fetch({"https://www.wobbet.example/x"}).error(), HasSubstr("there is no host"));
}

TEST_F(Http, ADroppedRequestReportsNothingMore)
{
    services.put("/slow", numberedLines(100'000));
    services.stallAfter("/slow", 1000);
    host();

    int reports = 0;
    platform::Handle handle;
    const auto dropIt = [&](const platform::HttpProgress&) {
        handle.cancel();
        ++reports;
    };
    handle = platform::http().stream({services.url("/slow")}, {dropIt, [&](const auto&) { ++reports; }});
    ASSERT_TRUE(host().runUntil([&] { return reports > 0; }));

    services.behave();
    EXPECT_TRUE(fetch({services.url("/slow")}));
    EXPECT_EQ(reports, 1);

    // One that is under way when the device goes may outlive it.
    services.stall("/slow");
    handle = platform::http().stream({services.url("/slow")}, {dropIt, {}});
    shutDown();
    EXPECT_FALSE(handle);
}

}  // namespace
