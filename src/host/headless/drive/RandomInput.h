// A toddler with a seed: random input of every kind, with time passing in between.
#pragma once

#include "host/headless/drive/Run.h"

#include <random>

namespace host {

class RandomInput {
public:
    RandomInput(Run& run, unsigned seed);

    /// Gives one input. An app that has quit is launched again first.
    void step();

private:
    void tapSomething();
    void tapAnywhere();
    void drag();
    void pressKey();
    void type();
    void accelerate();
    void leaveAndReturn();
    void launchByUrl();
    void answerAlert();
    void letTimePass();

    int below(std::size_t count);
    stage::Point anyPoint();

    Run& run;
    std::mt19937 generator;
};

}  // namespace host
