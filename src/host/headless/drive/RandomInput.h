// A family with a seed: random input of every kind, with time passing in between. The device changes hands now and
// then, because input that is evenly random stays nowhere for long and never passes a gate.
#pragma once

#include "host/headless/drive/Dice.h"
#include "host/headless/drive/Run.h"

#include <array>

namespace host {

class RandomInput {
public:
    RandomInput(Run& run, unsigned seed);

    /// Gives one input. An app that has quit is launched again first.
    void step();

private:
    /// The restless toddler does anything; the absorbed one stays in a mode; the grown-up looks round the parent area.
    enum Player { restless, absorbed, grownUp, playerCount };

    void changeHands();

    void tapControl();
    void tapAnywhere();
    void turnPage();
    void hold();
    void drag();
    void moveOtherFinger();
    void loseTouch();
    void answerGate();
    void pressKey();
    void type();
    void accelerate();
    void leaveAndReturn();
    void launchByUrl();
    void relaunch();
    void answerAlert();
    void letTimePass();

    [[nodiscard]] bool avoids(const stage::DisplayObject& target) const;
    stage::Point pointIn(const stage::Rect& box);
    stage::Point anyPoint();
    /// Most likely on something that has a name and takes a press.
    stage::Point pointOnControl();

    Run& run;
    Dice dice;
    Player player = restless;
    int inputsLeft = 0;  // to this player
    bool pagesForward = true;
    std::array<std::optional<stage::Point>, 2> otherFingers;  // where they rest while other inputs go on
};

}  // namespace host
