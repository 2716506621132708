/*
 * Plays short command scripts against a freshly launched app and checks how they end and what they
 * print. The tests go through one helper, which builds the run, feeds it the commands as a stream
 * and hands back the failure's message. What was printed stays in a shared stream that the next
 * play clears, so a test must read it before playing again.
 */
#include "host/headless/drive/Script.h"
#include "support/HostTest.h"

#include <sstream>

namespace {

using testing::HasSubstr;

class Script : public support::HostTest {
protected:
    /// Empty when every command succeeded.
    std::string failureOf(const std::string& commands, unsigned seed = 1)
    {
        // The data folder is emptied each time, so every play is a first launch, also when one
        // test plays several scripts.
        setup.assetFolder = support::builtAssets();
        std::filesystem::remove_all(setup.dataFolder);
        output.str("");
        host::Run run(setup, platform::Json::object());
        std::istringstream input(commands);
        return host::Script(run, seed, output).play(input).value_or(platform::Failure()).message;
    }

    std::ostringstream output;
};

TEST_F(Script, WalksFromTheLaunchIntoAMode)
{
    const auto picture = folder.path / "shots/letters.png";
    EXPECT_EQ(failureOf(R"(# no server answers, so there is an alert first
                           until alert "Internet Unreachable"
                           alert 0
                           until web about:blank
                           tap mcAccept
                           run 1000
                           tap playMode1
                           until index 0
                           until settings.Language us 0
                           run 500
                           state
                           tree
                           shot )"
                        + picture.string()),
              "");
    EXPECT_THAT(output.str(), AllOf(HasSubstr(R"("position":"playMode1us")"), HasSubstr("theHomeButtonMc frame 1/")));
    // The escape ends at the P, which is no hexadecimal digit, so this is the byte 0x89 and the
    // letters PNG, with which every PNG file begins.
    EXPECT_TRUE(support::readFile(picture).value().starts_with("\x89PNG"));
}

TEST_F(Script, AFailingCommandEndsTheRunWithItsLineNumber)
{
    for (const char* command : {"fly", "run", "run soon", "run -1", "state now", "tap nobody", "alert 0", "key up",
                                "until index 3 100", "until nothing 1"}) {
        EXPECT_THAT(failureOf(std::string("run 10\n\n") + command + "\nstate"), testing::StartsWith("line 3: "))
            << command;
        EXPECT_THAT(output.str(), testing::Not(HasSubstr("}\n{")));
    }
}

TEST_F(Script, ASeedRepeatsItsRandomInputs)
{
    const auto outcome = [this](unsigned seed) {
        EXPECT_EQ(failureOf("random 300\nstate\ntree", seed), "");
        // Holds the state and the tree after 300 random inputs, so equal strings mean that both
        // runs ended alike.
        return output.str();
    };
    const std::string first = outcome(7);
    EXPECT_EQ(outcome(7), first);
    EXPECT_NE(outcome(8), first);
}

}  // namespace
