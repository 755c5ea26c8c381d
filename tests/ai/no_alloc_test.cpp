// The computer's decision (movable list, trials, choice) must not touch the heap.
#include "alloc_counter.h"
#include "simulator.h"

#include <gtest/gtest.h>

namespace tolvix::test {
namespace {

TEST(DecisionAllocation, NoDecisionAllocatesOnTheLargeBoards) {
    for (int shape : {0, 1}) {
        sim::SimOptions o;
        o.shape = shape;
        o.size = 7;
        o.players = 4;
        o.pieces = 4;
        o.levels = {0, 1, 2, 2};
        sim::Simulator game(o);
        game.SetUpGame(0);
        CVeskDoc& d = game.doc();
        int decisions = 0;
        while (d.gameOver == 0 && decisions < 5000) {
            d.curThrow = d.DrawThrow();
            const int seat = d.curPlayer;
            const std::uint64_t before = AllocationCount();
            d.BuildMovableList();
            if (d.movableCount > 0) {
                d.EvaluateCandidates();
                d.ChooseMove(o.levels[seat]);
            }
            ASSERT_EQ(AllocationCount(), before) << "decision " << decisions << " allocated";
            ++decisions;
            if (d.movableCount == 0) {
                d.NextPlayer();
            } else {
                d.CheckMove(seat, d.selPiece, d.curThrow);
                d.ApplyMove(seat, d.selPiece, d.curThrow);
            }
        }
        EXPECT_EQ(d.gameOver, 1);
    }
}

TEST(DecisionAllocation, TheCounterSeesAnAllocation) {
    const std::uint64_t before = AllocationCount();
    void* p = ::operator new(16); // a direct call: never elided like a new-expression
    ::operator delete(p);
    EXPECT_GT(AllocationCount(), before);
}

} // namespace
} // namespace tolvix::test
