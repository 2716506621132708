#include "host/headless/drive/RandomInput.h"

#include "host/headless/Aim.h"

#include <array>

namespace host {

using platform::Milliseconds;

namespace {

constexpr int percent = 100;

}  // namespace

RandomInput::RandomInput(Run& run, unsigned seed)
    : run(run)
    , generator(seed)
{
}

void RandomInput::step()
{
    struct Kind {
        int share;  // per cent
        void (RandomInput::*give)();
    };
    static constexpr std::array<Kind, 9> kinds{{
        {40, &RandomInput::tapSomething},
        {25, &RandomInput::tapAnywhere},
        {8, &RandomInput::drag},
        {6, &RandomInput::pressKey},
        {2, &RandomInput::type},
        {10, &RandomInput::accelerate},
        {3, &RandomInput::leaveAndReturn},
        {1, &RandomInput::launchByUrl},
        {5, &RandomInput::answerAlert},
    }};

    if (run.host().hasQuit())
        run.launch();
    int draw = below(percent);
    for (const auto& kind : kinds) {
        if ((draw -= kind.share) < 0) {
            (this->*kind.give)();
            break;
        }
    }
    letTimePass();
    if (below(percent) == 0)
        run.host().paint();
}

void RandomInput::tapSomething()
{
    auto& stage = run.host().stage();
    if (const auto objects = namedObjects(stage); !objects.empty())
        run.host().tap(objects[below(objects.size())]->bounds(stage).center());
}

void RandomInput::tapAnywhere()
{
    run.host().tap(anyPoint());
}

void RandomInput::drag()
{
    const auto from = anyPoint();
    run.host().drag(from, anyPoint());
}

void RandomInput::pressKey()
{
    run.host().key(below(4) == 0 ? platform::Key::home : platform::Key::back);
}

void RandomInput::type()
{
    constexpr std::array texts{"a", " ", "Zoë", "<b>", "a rather long name"};
    run.host().type(texts.at(below(texts.size())));
}

void RandomInput::accelerate()
{
    constexpr std::array<platform::Acceleration, 4> readings{{{0, 1, 0}, {0.8, 0.6, 0}, {-0.8, 0.6, 0}, {0, 1, 2}}};
    run.host().accelerate(readings.at(below(readings.size())));
}

void RandomInput::leaveAndReturn()
{
    run.host().suspend();
    letTimePass();
    run.host().resume();
}

void RandomInput::launchByUrl()
{
    run.host().launch({below(2) == 0 ? "orrivane://wobbetplayer" : "other://wobbetplayer"});
}

void RandomInput::answerAlert()
{
    run.host().pressAlertButton(0);
}

void RandomInput::letTimePass()
{
    // Mostly bursts within a frame or two, which is where orders of events go wrong; now and then a real pause.
    const int draw = below(percent);
    const int longest = draw < 30 ? 1 : draw < 85 ? 200 : draw < 99 ? 1000 : 20'000;
    run.host().run(Milliseconds(below(longest)));
}

int RandomInput::below(std::size_t count)
{
    return static_cast<int>(generator() % count);
}

stage::Point RandomInput::anyPoint()
{
    const auto& stage = run.host().stage();
    return {static_cast<double>(below(stage.stageWidth())), static_cast<double>(below(stage.stageHeight()))};
}

}  // namespace host
