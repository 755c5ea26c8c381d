// Benchmarks: EvaluateAll, one computer decision on the large boards, and whole games.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alloc_counter.h"
#include "simulator.h"

#include <benchmark/benchmark.h>

namespace {

using tolvix::CVeskDoc;
using tolvix::sim::SimOptions;
using tolvix::sim::Simulator;

SimOptions LargeBoard(int shape) {
    SimOptions o;
    o.shape = shape;
    o.size = 7;
    o.players = 4;
    o.pieces = 4;
    return o;
}

// A position some way into a seeded game, with the throw that gives the most movable pieces.
void MidGame(Simulator& sim) {
    sim.SetUpGame(0);
    CVeskDoc& d = sim.doc();
    for (int turn = 1; turn <= 60 && d.state.gameOver == 0; ++turn) {
        sim.PlayTurn(turn, nullptr);
    }
    int bestThrow = 1;
    int most = -1;
    for (int t = 1; t <= d.settings.maxThrow; ++t) {
        d.state.curThrow = t;
        d.BuildMovableList();
        if (d.movableCount > most) {
            most = d.movableCount;
            bestThrow = t;
        }
    }
    d.state.curThrow = bestThrow;
    d.EvaluateAll();
}

void BM_EvaluateAll(benchmark::State& state) {
    Simulator sim(LargeBoard(static_cast<int>(state.range(0))));
    MidGame(sim);
    CVeskDoc& d = sim.doc();
    for (auto _ : state) {
        d.ForgetEvaluations(); // a position judged afresh, not the one kept from before
        d.EvaluateAll();
        benchmark::DoNotOptimize(d.Estimate().Standing());
    }
}
BENCHMARK(BM_EvaluateAll)->ArgName("circle")->Arg(0)->Arg(1);

void BM_Decision(benchmark::State& state) {
    Simulator sim(LargeBoard(static_cast<int>(state.range(0))));
    MidGame(sim);
    CVeskDoc& d = sim.doc();
    const std::uint64_t before = tolvix::test::AllocationCount();
    for (auto _ : state) {
        d.ForgetEvaluations(); // else every trial after the first iteration is found kept
        benchmark::DoNotOptimize(d.DecideMove(tolvix::Level::Expert));
    }
    const auto allocations = tolvix::test::AllocationCount() - before;
    state.counters["candidates"] = d.movableCount;
    state.counters["allocs/decision"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Decision)->ArgName("circle")->Arg(0)->Arg(1);

// Whole games: arg 0 = the simulator's default board, 1 = the largest (circle 7, 4 x 4).
void BM_WholeGame(benchmark::State& state) {
    SimOptions o = state.range(0) == 0 ? SimOptions{} : LargeBoard(1);
    Simulator sim(o);
    std::int64_t game = 0;
    std::int64_t turns = 0;
    for (auto _ : state) {
        turns += sim.PlayGame(game++).turns;
    }
    state.counters["turns/game"] = static_cast<double>(turns) / static_cast<double>(game);
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(game), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeGame)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
