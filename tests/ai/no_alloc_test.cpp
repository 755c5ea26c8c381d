// A whole computer turn (throw, movable list, trials, choice, move) must not touch the heap.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alloc_counter.h"
#include "game/turn.h"
#include "simulator.h"

#include <gtest/gtest.h>

namespace tolvix::test {
namespace {

TEST(TurnAllocation, NoTurnAllocatesOnTheLargeBoards) {
    for (int shape : {0, 1}) {
        sim::SimOptions o;
        o.shape = shape;
        o.size = 7;
        o.players = 4;
        o.pieces = 4;
        o.levels = {Level::Novice, Level::Medium, Level::Expert, Level::Expert};
        sim::Simulator game(o);
        game.SetUpGame(0);
        CVeskDoc& d = game.doc();
        int turns = 0;
        while (d.state.gameOver == 0 && turns < 5000) {
            const Level level = o.levels[d.state.curPlayer];
            const std::uint64_t before = AllocationCount();
            PlayComputerTurn(d, level);
            ASSERT_EQ(AllocationCount(), before) << "turn " << turns << " allocated";
            ++turns;
        }
        EXPECT_EQ(d.state.gameOver, 1);
    }
}

TEST(TurnAllocation, TheCounterSeesAnAllocation) {
    const std::uint64_t before = AllocationCount();
    void* p = ::operator new(16); // a direct call: never elided like a new-expression
    ::operator delete(p);
    EXPECT_GT(AllocationCount(), before);
}

} // namespace
} // namespace tolvix::test
