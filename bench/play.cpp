// bench-play: what can be measured without a window. Times are in milliseconds, and memory is in bytes.

#include "Player.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include <unistd.h>

namespace bench {

namespace {

const std::array<std::string, 2> characters{"us", "qe"};
constexpr int modeCount = 4;

/// By the nearest rank, so that it is a time that really occurred.
double percentile(std::vector<double> times, double share)
{
    std::sort(times.begin(), times.end());
    return times.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(times.size()))) - 1);
}

void report(benchmark::State& state, const std::string& name, const std::vector<double>& times)
{
    state.counters[name + "_count"] = static_cast<double>(times.size());
    state.counters[name + "_median"] = percentile(times, 0.5);
    state.counters[name + "_p99"] = percentile(times, 0.99);
}

double residentBytes()
{
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * ::sysconf(_SC_PAGESIZE));
}

/// Over and over between the same two buffers, which is the fastest that the machine can do it.
void copyFrame(benchmark::State& state)
{
    const platform::Image from(screenWidth, screenHeight, 0xff336699);
    platform::Image to(screenWidth, screenHeight);
    while (state.KeepRunning()) {
        std::copy(from.pixels.begin(), from.pixels.end(), to.pixels.begin());
        benchmark::DoNotOptimize(to.pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(copyFrame)->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(9)->DisplayAggregatesOnly();

void cycle(benchmark::State& state)
{
    Player player(characters.at(state.range(0)));
    while (state.KeepRunning()) {
        player.enter(static_cast<int>(state.range(1)));
        player.playCycle();
    }
    report(state, "paint", player.timings.paints);
    report(state, "press", player.timings.presses);
    report(state, "change", player.timings.sceneChanges);
}
BENCHMARK(cycle)
    ->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(1, modeCount, 1)})
    ->ArgNames({"character", "mode"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// A short fixed script of every mode of both characters, for counting the instructions of painting under callgrind,
/// which collects only within `Player::paintFrame`. Scenes are shown anew on every run, so the count is the same.
void paintedFrames(benchmark::State& state)
{
    constexpr int scenesOfEachMode = 2;
    std::size_t painted = 0;
    while (state.KeepRunning()) {
        for (const auto& character : characters) {
            Player player(character);
            for (int mode = 1; mode <= modeCount; ++mode) {
                player.enter(mode);
                player.playCycle(scenesOfEachMode);
                player.returnToMenu();
            }
            painted += player.timings.paints.size();
        }
    }
    state.counters["painted_frames"] = static_cast<double>(painted);
}
BENCHMARK(paintedFrames)->Iterations(1)->Unit(benchmark::kSecond);

/// Both readings are taken at the same place of the same mode, since a round of all four is 200 changes.
void growth(benchmark::State& state)
{
    constexpr int changesInAVisit = 50;
    constexpr int firstReading = 1'000;
    constexpr int lastReading = 10'000;
    Player player(characters.front());
    while (state.KeepRunning()) {
        for (int changes = 0; changes < lastReading;) {
            player.enter(changes / changesInAVisit % modeCount + 1);
            do
                player.hurryOn();
            while (++changes % changesInAVisit != 0);
            if (changes == firstReading || changes == lastReading)
                state.counters["resident_at_" + std::to_string(changes)] = residentBytes();
            player.returnToMenu();
            player.timings = {};
        }
    }
}
BENCHMARK(growth)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

}  // namespace bench

BENCHMARK_MAIN();
