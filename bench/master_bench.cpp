// Benchmark of the Master's turns: whole games against Experts, the cost of each Master decision.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/master.h"
#include "simulator.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using tolvix::CVeskDoc;
using tolvix::Level;
using tolvix::sim::SimOptions;
using tolvix::sim::Simulator;

// Arg 0: square 5, 2 players; 1: square 5, 4 players; 2: square 5, 2 players, throws to 11;
// 3: circle 7, 4 players, throws to 11. Four pieces each, the Master on seat 0.
SimOptions Board(std::int64_t arg) {
    SimOptions o;
    o.pieces = 4;
    o.players = arg == 1 || arg == 3 ? 4 : 2;
    o.maxThrow = arg >= 2 ? 11 : 6;
    o.shape = arg == 3 ? 1 : 0;
    o.size = arg == 3 ? 7 : 5;
    o.levels = {Level::Master, Level::Expert, Level::Expert, Level::Expert};
    return o;
}

// Each iteration plays one whole game; the Master's decisions are timed one by one.
void BM_MasterTurns(benchmark::State& state) {
    Simulator sim(Board(state.range(0)));
    CVeskDoc& d = sim.doc();
    std::int64_t game = 0;
    std::int64_t decisions = 0;
    double totalMs = 0.0;
    double maxMs = 0.0;
    std::int64_t depths = 0;
    std::int64_t nodes = 0;
    std::int64_t maxNodes = 0;
    for (auto _ : state) {
        sim.SetUpGame(game++);
        for (int turn = 1; d.state.gameOver == 0 && turn < 100000; ++turn) {
            if (sim.options().levels[d.state.curPlayer] != Level::Master) {
                sim.PlayTurn(turn, nullptr);
                continue;
            }
            d.state.curThrow = d.DrawThrow();
            const auto start = std::chrono::steady_clock::now();
            const tolvix::MasterReport r = tolvix::DecideMasterMove(d);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            ++decisions;
            totalMs += ms;
            maxMs = std::max(maxMs, ms);
            depths += r.depth;
            nodes += r.nodes;
            maxNodes = std::max(maxNodes, r.nodes);
            if (r.piece < 0) {
                d.NextPlayer();
            } else {
                d.ApplyMove(d.state.curPlayer, r.piece, d.state.curThrow);
            }
        }
    }
    const auto n = static_cast<double>(std::max<std::int64_t>(decisions, 1));
    state.counters["decisions"] = static_cast<double>(decisions);
    state.counters["mean_ms"] = totalMs / n;
    state.counters["max_ms"] = maxMs;
    state.counters["mean_depth"] = static_cast<double>(depths) / n;
    state.counters["mean_nodes"] = static_cast<double>(nodes) / n;
    state.counters["max_nodes"] = static_cast<double>(maxNodes);
}
BENCHMARK(BM_MasterTurns)
    ->ArgName("board")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace

BENCHMARK_MAIN();
