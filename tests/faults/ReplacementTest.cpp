// What "replaces atomically" must mean when the disk is full or failing.
#include "faults/FileCalls.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "support/HostTest.h"

namespace faults {
namespace {

using Replacement = support::HostTest;

TEST_F(Replacement, ThatFailsAtAnyStepSaysSoAndKeepsTheOldFile)
{
    host();
    for (const std::string_view step : {"open", "write", "fsync", "rename"}) {
        putStored("file", "old");
        {
            const FileCalls watch({std::filesystem::canonical(setup.dataFolder)},
                                  [step](const FileCall& call) { return call.name == step; });
            EXPECT_FALSE(platform::files().write("file", "new")) << step;
        }
        EXPECT_EQ(stored("file"), "old") << step;
    }
}

}  // namespace
}  // namespace faults
