// The native extensions, the digest and random numbers.
#include "platform/Device.h"
#include "platform/Extensions.h"
#include "platform/Text.h"
#include "support/HostTest.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class System : public support::HostTest {
protected:
    // Counts on the id being known, as it connects to the context unchecked. An id that yields no
    // context has to go to createContext directly, as the refusal test does with its last one.
    std::shared_ptr<platform::ExtensionContext> open(const std::string& id)
    {
        host();
        auto context = platform::extensions().createContext(id);
        listener = context->status.connect(
            [this](const auto& status) { answers.push_back(status.code + ' ' + status.level); });
        return context;
    }

    // One entry for each status event, its code and level joined by a space, such as "CLICK 1".
    std::vector<std::string> answers;
    platform::Handle listener;
};

TEST_F(System, ExtensionsAnswerAsEventsForAsLongAsTheyAreHeld)
{
    setup.pinned = true;
    auto context = open("velmoran.pinning");
    context->call("isPinned", {});
    // The call itself answers nothing. The answer arrives as an event once the host runs, for
    // which 0s is enough.
    EXPECT_THAT(answers, ElementsAre());
    host().run(0s);

    context = open("velmoran.AirAlert");
    context->call("AirAlertShowAlert", {"Title", "Message", "Yes", "No"});
    EXPECT_THAT(host().alert()->buttons, ElementsAre("Yes", "No"));
    host().pressAlertButton(1);

    // The context is released while this alert is still up, so pressing its button adds no second
    // CLICK to the answers.
    context->call("AirAlertShowAlert", {"Title", "Message", "OK"});
    context.reset();
    host().pressAlertButton(0);
    EXPECT_THAT(answers, ElementsAre("CHECK_PINNED true", "CLICK 1"));
}

TEST_F(System, ExtensionsRefuseWhatTheyDoNotKnow)
{
    const auto context = open("velmoran.AirAlert");
    context->call("AirAlertShowAlert", {"A title alone"});
    context->call("showActivityIndicator", {});

    EXPECT_FALSE(host().alert() || host().spinnerShown());
    // One error for the alert that has a title and nothing else, one for a call this extension
    // does not have.
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(platform::extensions().createContext("velmoran.icons"), nullptr);
}

TEST_F(System, ASeedRepeatsTheRandomNumbersButNotTheSecrets)
{
    const auto draw = [this](unsigned seed) {
        // The host is shut down before the seed is set, so that each draw comes from a host
        // started with that seed. Two draws with the same seed then differ only in the secure
        // bytes.
        shutDown();
        setup.seed = seed;
        host();
        return std::pair(platform::system().random(), platform::system().secureRandomBytes(16));
    };
    EXPECT_EQ(draw(7).first, draw(7).first);
    EXPECT_NE(draw(7).first, draw(8).first);
    EXPECT_NE(draw(7).second, draw(7).second);
    EXPECT_EQ(platform::hexText(platform::system().md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
