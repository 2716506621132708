// The box that says why the app cannot start, where a parent would otherwise see nothing happen.
#include "host/window/StartNotice.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using host::StartNotice;
using host::Surroundings;
using testing::HasSubstr;

// Begins in lower case and has no full stop, as a line for the error stream; the notice is
// expected to give it back with a capital and a stop.
const std::string complaint = "cannot make the data folder /home/mia/.local/share/wobbet";

TEST(StartNotice, ComesWhereThereIsADisplayToShowItOn)
{
    // A display of either kind is enough, unless the platform names one that draws nowhere. The
    // last case shows that arguments after a colon, as in "minimal:enable_fonts", must not hide
    // the name.
    const struct {
        Surroundings surroundings;
        bool shown;
    } cases[] = {
        {{.display = ":0"}, true},
        {{.waylandDisplay = "wayland-0"}, true},
        {{.display = ":0", .platform = "xcb"}, true},
        {{}, false},
        {{.platform = "xcb"}, false},
        {{.display = ":0", .platform = "offscreen"}, false},
        {{.waylandDisplay = "wayland-0", .platform = "minimal:enable_fonts"}, false},
    };
    for (const auto& [surroundings, shown] : cases) {
        EXPECT_EQ(StartNotice::ofDataFolder(complaint, "/home/mia", surroundings).has_value(), shown)
            << surroundings.display << ' ' << surroundings.waylandDisplay << ' ' << surroundings.platform;
    }
}

TEST(StartNotice, SaysTheLineOfTheErrorStreamAndWhatToDo)
{
    const auto notice = StartNotice::ofDataFolder(complaint, "/home/mia", {.display = ":0"});
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, "Cannot make the data folder /home/mia/.local/share/wobbet.");
    // The comma belongs to the match: it pins the folder to exactly /home/mia, where a longer path
    // would fail.
    EXPECT_THAT(notice->advice, testing::AllOf(HasSubstr("write in /home/mia,"), HasSubstr("--data-dir")));
}

TEST(StartNotice, NamesTheNearestFolderThatThereIs)
{
    const support::TemporaryFolder folder;
    // Only home exists, so the search has to climb past wobbet, share and .local.
    create_directories(folder.path / "home");
    EXPECT_EQ(host::nearestFolder(folder.path / "home/.local/share/wobbet"), folder.path / "home");
    EXPECT_EQ(host::nearestFolder(folder.path / "home"), folder.path / "home");
    EXPECT_EQ(host::nearestFolder("/no/such/folder"), "/");
}

}  // namespace
