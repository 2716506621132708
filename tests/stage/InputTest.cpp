/*
 * Checks how fingers and keys reach the clips of one small movie: which clip is hit, which events
 * follow and in what order, and what listeners may do meanwhile. The fixture shows the movie and
 * names the root and the stage, so that a hit on either can be told apart. Most tests call record
 * first, act through the host or the pointer, and then compare the lines in seen.
 */
#include "platform/Owned.h"
#include "stage/Pointer.h"
#include "stage/TextField.h"
#include "support/HostTest.h"

namespace {

namespace events = stage::events;
using testing::ElementsAre;

/// "lower" covers x 0 to 100 and "upper" 50 to 150, both down to y 100. "disc" is round, and "peeping" is masked.
constexpr auto movie = R"({"format": 1, "root": "root", "symbols": {
    "square": {"type": "rect", "box": [0, 0, 100, 100]},
    "key": {"type": "clip", "frames": 1, "layers": [[{"symbol": "square"}]]},
    "circle": {"type": "art",
               "svg": "<svg viewBox='-50 -50 100 100'><circle r='50' fill='red' fill-opacity='0'/></svg>"},
    "disc": {"type": "clip", "frames": 1, "layers": [[{"symbol": "circle"}]]},
    "entry": {"type": "text", "box": [200, 0, 100, 30], "editable": true, "text": "Zo"},
    "page": {"type": "text", "box": [200, 50, 200, 30], "size": 20, "html": true, "text": "<a href='go'>link</a> not"},
    "root": {"type": "clip", "frames": 1, "layers": [[
        {"symbol": "key", "name": "lower"},
        {"symbol": "key", "name": "upper", "keys": [{"frame": 1, "x": 50}]},
        {"symbol": "disc", "name": "disc", "keys": [{"frame": 1, "x": 50, "y": 250}]},
        {"symbol": "key", "name": "peeping", "mask": "hole", "keys": [{"frame": 1, "y": 400}]},
        {"symbol": "key", "name": "hole", "keys": [{"frame": 1, "x": 50, "y": 400}]},
        {"symbol": "entry", "name": "entry"},
        {"symbol": "page"}]]}}})";

class Input : public support::HostTest {
protected:
    Input()
        : root(showMovie(movie))
    {
        root->setName("root");
        host().stage().setName("stage");
    }

    std::string targetAt(double x, double y) { return host().stage().targetAt({x, y})->name(); }

    // Listens on the root, so it sees only what bubbles up to there. A line is the type, a space,
    // the target's name and the event's text: a link in the nameless page with the text "go"
    // becomes "link go".
    void record(std::initializer_list<std::string_view> types)
    {
        for (const auto type : types) {
            listeners.push_back(root->listen(type, [this](const stage::Event& event) {
                seen.push_back(event.type + ' ' + event.target->name() + event.text);
            }));
        }
    }

    stage::ClipPtr root;
    std::vector<std::string> seen;
    // The handles are kept for the whole test, since letting go of one ends its listening.
    std::vector<platform::Handle> listeners;
};

TEST_F(Input, TheHitTestGoesByShapeAndMask)
{
    // Both squares cover this point; the one placed later lies on top.
    EXPECT_EQ(targetAt(75, 50), "upper");
    EXPECT_EQ(targetAt(50, 250), "disc");
    // Inside the disc's box but outside its circle: 45 from the centre each way is about 64 away,
    // and the radius is 50.
    EXPECT_EQ(targetAt(5, 205), "stage");
    // The clip spans x 0 to 100 and its mask 50 to 150, so only 50 to 100 can be hit. At 25 the
    // mask is missing, and at 125 there is only the mask, which is no target itself.
    EXPECT_EQ(targetAt(75, 450), "peeping");
    EXPECT_EQ(targetAt(25, 450), "stage");
    EXPECT_EQ(targetAt(125, 450), "stage");
}

TEST_F(Input, APressThatAClipDoesNotTakeGoesDownAndThenUp)
{
    root->clip("upper")->setTakesInput(false);
    EXPECT_EQ(targetAt(75, 50), "lower");
    // Only "upper" lies here. It passes the press up to its parent, as nothing below can take it.
    EXPECT_EQ(targetAt(125, 50), "root");
    root->setChildrenTakeInput(false);
    EXPECT_EQ(targetAt(75, 50), "root");
    root->clip("upper")->setVisible(false);
    // A hidden clip does not count as content of the root either, so the press falls through to
    // the stage.
    EXPECT_EQ(targetAt(125, 50), "stage");
}

TEST_F(Input, AFingerGivesItsEventsInOrderAndNothingHovers)
{
    record({events::enter, events::touchBegin, events::press, events::leave, events::release, events::click});
    // Moving with no finger down must leave no trace in the list.
    host().moveTo({10, 10});
    host().drag({10, 10}, {140, 10});
    // No click at the end, because the press and the release fall on different clips.
    EXPECT_THAT(seen, ElementsAre("enter lower", "touchBegin lower", "press lower", "leave lower", "enter upper",
                                  "release upper", "leave upper"));
}

TEST_F(Input, TheNewestFingerTakesOver)
{
    record({events::leave, events::click});
    auto& pointer = host().stage().pointer();
    pointer.down({10, 10}, 1);
    // The second finger makes the first one leave "lower". Lifting the first then reports nothing,
    // while the second gets its full click.
    pointer.down({140, 10}, 2);
    pointer.up({10, 10}, 1);
    pointer.up({140, 10}, 2);
    EXPECT_THAT(seen, ElementsAre("leave lower", "click upper", "leave upper"));
}

TEST_F(Input, AStoppedEventDoesNotBubble)
{
    record({events::press});
    // Stops the press at the clip itself, so the recorder on the root hears only the second tap.
    const auto stopper =
        root->clip("lower")->listen(events::press, [](stage::Event& event) { event.stopPropagation(); });
    host().tap({10, 10});
    host().tap({140, 10});
    EXPECT_THAT(seen, ElementsAre("press upper"));
}

TEST_F(Input, AListenerMayDestroyItsClipItsOwnerAndTheNextListener)
{
    struct Screen {
        stage::ClipPtr clip;
        platform::Handle first;
        platform::Handle second;
        int presses = 0;
    };
    auto screen = platform::makeOwned<Screen>();
    screen->clip = root->clip("lower");
    // Weak, so that it does not keep the clip alive and can show at the end that nothing else
    // does.
    const std::weak_ptr watched = screen->clip;
    screen->first = screen->clip->listen(events::press, [&screen, self = screen.get()](auto&) {
        // Drops the handle of the very listener that is running, then the next one, the clip and
        // the owner. The count after that still uses the screen, so it must last until the call is
        // over.
        self->first = {};
        self->second = {};
        std::exchange(self->clip, nullptr)->removeFromParent();
        screen.reset();
        ++self->presses;
    });
    screen->second = screen->clip->listen(events::press, [](auto&) { ADD_FAILURE() << "called after its removal"; });
    record({events::press});

    host().tap({10, 10});
    // The press still reaches the root, although its target left the tree on the way.
    EXPECT_THAT(seen, ElementsAre("press lower"));
    EXPECT_TRUE(watched.expired());
}

TEST_F(Input, TypingGoesToThePressedFieldAndLinksAreReported)
{
    record({events::focusIn, events::focusOut, events::link});
    host().tap("entry");
    host().type("ëë");
    // "Zo" has become "Zoëë", and one whole character goes, though "ë" takes two bytes in UTF-8.
    host().stage().eraseCharacter();
    host().tap({210, 62});
    // Beside the link, on plain text, so no second link is reported. No field has the focus by
    // now, and the typing after it is lost.
    host().tap({260, 62});
    host().type("lost");
    EXPECT_EQ(root->textField("entry")->text(), "Zoë");
    EXPECT_THAT(seen, ElementsAre("focusIn entry", "focusOut entry", "link go"));
}

TEST_F(Input, ADraggedClipFollowsWithinItsLimits)
{
    root->setScale(2);
    const auto lower = root->clip("lower");
    // The limits allow y from -10 to 50, and x only 0, so a sideways move has no effect.
    const auto start = lower->listen(events::press, [&](auto&) { host().stage().startDrag(lower, {0, -10, 0, 60}); });
    host().press({20, 20});
    host().moveTo({80, 80});
    // At scale 2 the finger's 60 pixels are 30 units for the clip, which show as 60 on the stage.
    EXPECT_EQ(lower->bounds(host().stage()), (stage::Rect{0, 60, 200, 200}));
    host().moveTo({80, 800});
    // A move of 780 pixels would be 390 units, and stops at the limit of -10 + 60.
    EXPECT_EQ(lower->y(), 50);
}

}  // namespace
