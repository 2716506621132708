/*
 * Each step draws a kind of input, weighted for the present player, gives it, lets time pass and
 * now and then paints. Every choice comes from the one Dice, so one more or one fewer draw shifts
 * all later ones for the same seed. Extra fingers stay down between steps, and their places must
 * be forgotten when the touches are cancelled or the device is replaced. The host is fetched from
 * run each time, as a relaunch would leave a kept reference dangling.
 */
#include "host/headless/drive/RandomInput.h"

#include "host/headless/Aim.h"
#include "host/headless/drive/GateReading.h"
#include "stage/Pointer.h"

namespace host {

using platform::Milliseconds;

namespace {

constexpr std::array longestTurns{150, 400, 150};  // inputs of each player
constexpr Milliseconds slideTime{1200};
constexpr int modeCount = 4;
constexpr int longestHold = 2500;  // milliseconds
constexpr int paintOneIn = 100;    // inputs
constexpr int triesToFindControl = 16;
constexpr const char* playerAppUrl = "orrivane://wobbetplayer";

}  // namespace

RandomInput::RandomInput(Run& run, unsigned seed)
    : run(run)
    , dice(seed)
{
}

void RandomInput::step()
{
    struct Kind {
        std::array<int, playerCount> shares;  // in a thousand inputs of each player
        void (RandomInput::*give)();
    };
    // The columns follow the order of Player and add up to 1000 each. A share of 0 rules the kind
    // out for that player.
    static constexpr auto kinds = std::to_array<Kind>({
        {{356, 100, 550}, &RandomInput::tapControl},
        {{200, 440, 130}, &RandomInput::tapAnywhere},
        {{0, 80, 0}, &RandomInput::turnPage},
        {{30, 30, 10}, &RandomInput::hold},
        {{60, 50, 20}, &RandomInput::drag},
        {{150, 150, 40}, &RandomInput::moveOtherFinger},
        {{10, 5, 5}, &RandomInput::loseTouch},
        {{0, 0, 150}, &RandomInput::answerGate},
        {{25, 0, 10}, &RandomInput::pressKey},
        {{20, 0, 20}, &RandomInput::type},
        {{80, 100, 0}, &RandomInput::accelerate},
        {{25, 15, 15}, &RandomInput::leaveAndReturn},
        {{3, 0, 0}, &RandomInput::launchByUrl},
        {{1, 0, 0}, &RandomInput::relaunch},
        {{40, 30, 50}, &RandomInput::answerAlert},
    });

    if (run.host().hasQuit())
        relaunch();
    // The step that changes hands gives an input too, so a draw of 0 to 149 makes a turn of 1 to
    // 150. The first step of all changes hands at once.
    if (--inputsLeft < 0)
        changeHands();
    (this->*dice.pickByShare(kinds, [this](const Kind& kind) { return kind.shares.at(player); }).give)();
    letTimePass();
    if (dice.oneIn(paintOneIn))
        run.host().paint();
}

void RandomInput::changeHands()
{
    player = static_cast<Player>(dice.below(playerCount));
    inputsLeft = dice.below(longestTurns.at(player));
    pagesForward = dice.oneIn(2);
}

void RandomInput::tapControl()
{
    run.host().tap(pointOnControl());
}

void RandomInput::tapAnywhere()
{
    // A point on something this player avoids gives no input, but the step still lets time pass.
    const auto point = anyPoint();
    if (!avoids(*run.host().stage().targetAt(point)))
        run.host().tap(point);
}

void RandomInput::turnPage()
{
    // If no page button can be tapped, half the tries go straight to a control. The others try one
    // of playMode1 to playMode4, and turn to a control only if that fails.
    if (run.host().tap(pagesForward ? "nextScene" : "prevScene"))
        run.host().run(slideTime);
    else if (dice.oneIn(2) || !run.host().tap("playMode" + std::to_string(1 + dice.below(modeCount))))
        tapControl();
}

void RandomInput::hold()
{
    const auto point = pointOnControl();
    run.host().press(point);
    run.host().run(Milliseconds(dice.below(longestHold)));
    run.host().release(point);
}

void RandomInput::drag()
{
    const auto from = dice.oneIn(2) ? pointOnControl() : anyPoint();
    run.host().drag(from, anyPoint());
}

void RandomInput::moveOtherFinger()
{
    // Index 0 and 1 stand for fingers 1 and 2. A finger that is up goes down; one that is down
    // moves one time in three and is otherwise lifted where it last was.
    const int index = dice.below(otherFingers.size());
    const int finger = 1 + index;
    auto& place = otherFingers.at(index);
    if (!place) {
        place = pointOnControl();
        run.host().press(*place, finger);
    } else if (dice.oneIn(3)) {
        place = pointOnControl();
        run.host().moveTo(*place, finger);
    } else {
        run.host().release(*place, finger);
        place.reset();
    }
}

void RandomInput::loseTouch()
{
    // Forgotten along with the cancelled touches, so that the next use of these fingers starts
    // with a press, not a move.
    otherFingers = {};
    run.host().perform([this] { run.host().stage().pointer().cancel(); });
}

void RandomInput::answerGate()
{
    const auto gate = std::dynamic_pointer_cast<stage::MovieClip>(run.host().find(gateName));
    if (!gate) {
        tapControl();
        return;
    }
    // The digits "37" tap btn3 and then btn7.
    for (const char digit : digitsAskedFor(*gate))
        run.host().tap(std::string("btn") + digit);
}

void RandomInput::pressKey()
{
    run.host().key(dice.oneIn(4) ? platform::Key::home : platform::Key::back);
}

void RandomInput::type()
{
    constexpr std::array texts{"a", " ", "Zoë", "<b>", "a rather long name"};
    if (dice.oneIn(3))
        run.host().perform([this] { run.host().stage().eraseCharacter(); });
    else
        run.host().type(dice.pick(texts));
}

void RandomInput::accelerate()
{
    // The first three readings have length 1, as 0.8² + 0.6² = 1; the last is longer.
    constexpr std::array<platform::Acceleration, 4> readings{{{0, 1, 0}, {0.8, 0.6, 0}, {-0.8, 0.6, 0}, {0, 1, 2}}};
    run.host().accelerate(dice.pick(readings));
}

void RandomInput::leaveAndReturn()
{
    run.host().suspend();
    letTimePass();
    run.host().resume();
}

void RandomInput::launchByUrl()
{
    run.host().suspend();
    run.host().launch({dice.oneIn(2) ? playerAppUrl : "other://wobbetplayer"});
    run.host().resume();
}

void RandomInput::relaunch()
{
    otherFingers = {};
    if (dice.oneIn(4))
        run.launch({playerAppUrl});
    else
        run.launch();
}

void RandomInput::answerAlert()
{
    run.host().pressAlertButton(0);
}

void RandomInput::letTimePass()
{
    // Mostly bursts within a frame or two, which is where orders of events go wrong; now and then a real pause.
    struct Pause {
        int share;    // in a thousand
        int longest;  // milliseconds
    };
    // A draw stays below its limit, so the first entry lets no time pass at all and the second
    // gives 0 to 199 ms.
    constexpr std::array<Pause, 5> pauses{{{300, 1}, {550, 200}, {142, 1000}, {7, 20'000}, {1, 120'000}}};
    const int longest = dice.pickByShare(pauses, [](const Pause& pause) { return pause.share; }).longest;
    run.host().run(Milliseconds(dice.below(longest)));
}

bool RandomInput::avoids(const stage::DisplayObject& target) const
{
    return (player == absorbed && target.name() == "theHomeButtonMc")
           || (player == grownUp && target.name().starts_with("playMode"));
}

stage::Point RandomInput::pointIn(const stage::Rect& box)
{
    constexpr int steps = 10'000;
    // Braces evaluate from left to right, so x is always drawn before y. The product is a double,
    // so nothing is cut off: width 320 and a draw of 5000 give 160. The right and bottom edges are
    // never reached.
    return {box.x + box.width * dice.below(steps) / steps, box.y + box.height * dice.below(steps) / steps};
}

stage::Point RandomInput::anyPoint()
{
    const auto& stage = run.host().stage();
    return pointIn({0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())});
}

stage::Point RandomInput::pointOnControl()
{
    auto& stage = run.host().stage();
    const auto objects = namedObjects(stage);
    // A point counts only if the object itself is the target there, not something that covers it.
    // After 16 misses any point will do.
    for (int tried = 0; tried < triesToFindControl && !objects.empty(); ++tried) {
        const auto& object = dice.pick(objects);
        const auto point = pointIn(partOnScreen(stage, *object));
        if (!avoids(*object) && stage.targetAt(point) == object)
            return point;
    }
    return anyPoint();
}

}  // namespace host
